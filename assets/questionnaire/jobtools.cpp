// The tools in the workers' hands, each drawn from its working end to its
// grip (the hand is drawn over the grip afterwards), and the small helpers
// the job drawings share.
#include "assets/questionnaire/jobdraw.h"

#include "assets/common/paint.h"

#include <QPainterPath>

#include <cmath>

namespace questionnaire::jobdraw {

// Builds an opaque colour from a 0xRRGGBB value, since QColor::fromRgb ignores the top byte.
QColor rgb(quint32 v) { return QColor::fromRgb(v); }

// Sets a pen 165% darker than the fill, with round caps and joins, and a brush of the fill itself.
// Each shape drawn afterwards is filled and edged until another call changes the pen or brush, so
// several shapes in one case can share a single call.
void outlined(QPainter& p, quint32 fill, double width) {
    const QColor c = rgb(fill);
    p.setPen(QPen(c.darker(165), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
}

void emojiAt(QPainter& p, const char* code, QPointF bottomCentre, double size) {
    // The pixmap is requested at device resolution: the logical size times the horizontal scale
    // m11, never below the logical size and never under 4 pixels. For example, size 20 under a 2x
    // zoom asks for 40 px. Under a rotation m11 shrinks (cos 70° is about 0.34), and the 1.0 floor
    // then keeps px at the logical size.
    const int px = std::max(4, int(std::lround(size * std::max(1.0, p.transform().m11()))));
    // The target square sits above bottomCentre, centred on it, and the whole px square is scaled
    // into it.
    p.drawPixmap(QRectF(bottomCentre.x() - size / 2, bottomCentre.y() - size, size, size),
                 pics::emoji(QString::fromLatin1(code), px), QRectF(0, 0, px, px));
}

// Draws a rod with an edge. A darker stroke 1.4 wider goes first, and the fill colour is stroked
// over it, so 0.7 of edge shows on each side. The brush is left empty and the pen left at the fill
// colour, so later filled shapes need outlined() first.
void bar(QPainter& p, QPointF a, QPointF b, double width, quint32 fill) {
    const QColor c = rgb(fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.darker(165), width + 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

namespace {

// Draws in the tool's own frame: the working end at the origin, the grip
// along +x at `len`.
struct Frame {
    // The painter whose state is saved and restored around the tool's drawing.
    QPainter& p;
    // Saves, moves the origin to the working end and turns +x toward the grip; atan2 gives
    // radians, which are converted to degrees for rotate(). The destructor restores, so each
    // return inside a Frame scope leaves the painter's transform as it found it.
    Frame(QPainter& painter, QPointF end, QPointF grip) : p(painter) {
        p.save();
        p.translate(end);
        p.rotate(std::atan2(grip.y() - end.y(), grip.x() - end.x()) * 180.0 / 3.14159265358979323846);
    }
    ~Frame() { p.restore(); }
};

} // namespace

// A fixed length for each tool, 0 for None, Controls and Brick. Tile and RoofTile share 9. The
// return after the switch covers a value outside the listed enumerators.
double toolLength(Tool t) {
    switch (t) {
    case Tool::None:
    case Tool::Controls:
    case Tool::Brick: return 0;
    case Tool::Shears: return 40;
    case Tool::Pitchfork: return 62;
    case Tool::Bouquet: return 20;
    case Tool::Lettuce: return 9;
    case Tool::Chainsaw: return 40;
    case Tool::Trowel: return 18;
    case Tool::Hammer: return 20;
    case Tool::Tile:
    case Tool::RoofTile: return 9;
    case Tool::Plan: return 14;
    case Tool::Mallet: return 18;
    case Tool::Chisel: return 16;
    case Tool::Screwdriver: return 17;
    case Tool::Wire: return 10;
    case Tool::Spanner: return 17;
    case Tool::Roller: return 75;
    case Tool::Saw: return 34;
    case Tool::Torch: return 19;
    case Tool::Part: return 8;
    case Tool::PrintedSheet: return 16;
    case Tool::VarnishBrush: return 17;
    case Tool::Tweezers: return 11;
    case Tool::Fabric: return 6;
    case Tool::Knife: return 15;
    case Tool::Dolly: return 5;
    case Tool::SolderingIron: return 19;
    case Tool::SolderWire: return 11;
    case Tool::SprayGun: return 15;
    case Tool::Ladle: return 32;
    case Tool::Peel: return 95;
    case Tool::PipingBag: return 19;
    case Tool::Plate: return 7;
    case Tool::Cleaver: return 18;
    case Tool::Fish: return 13;
    case Tool::Mop: return 66;
    case Tool::Squeegee: return 26;
    case Tool::ChimneyRod: return 62;
    case Tool::Linen: return 12;
    case Tool::Iron: return 9;
    case Tool::Scissors: return 12;
    case Tool::Comb: return 8;
    case Tool::Spoon: return 17;
    case Tool::NailBrush: return 10;
    case Tool::Tray: return 16;
    case Tool::Garment: return 26;
    case Tool::Item: return 6;
    case Tool::Letter: return 7;
    case Tool::Ruler: return 12;
    }
    return 0;
}

// A fraction per tool, 0.55 for every tool not listed.
double toolSecondGrip(Tool t) {
    switch (t) {
    case Tool::Shears:
    case Tool::Chainsaw: return 0.8;   // the two handles, side by side
    case Tool::Mop:
    case Tool::ChimneyRod: return 0.78;  // the hands close on the handle's upper part
    case Tool::Linen: return 0.4;      // the sheet held wide
    default: return 0.55;              // a long handle held with the hands apart
    }
}

void paintTool(QPainter& p, Tool t, QPointF end, QPointF grip) {
    // The actual distance from the end to the grip; the cases that scale by len stretch with the
    // arm, and those with fixed offsets keep their size.
    const double len = std::hypot(grip.x() - end.x(), grip.y() - end.y());
    // Cases without a Frame draw in the caller's coordinates, unrotated, and leave the pen and
    // brush as they last set them.
    switch (t) {
    case Tool::None:
    case Tool::Controls: return;
    case Tool::Shears: {
        Frame f(p, end, grip);
        // Two long blades open a little, the pivot, the two handles.
        outlined(p, 0xB3B6B7);
        // Each blade is a thin triangle from its tip at the origin to 0.45 of the length. With len
        // 40 the blades meet at x 18 and the handles reach x 43, past the grip.
        p.drawPolygon(QPolygonF({QPointF(0, -3), QPointF(len * 0.45, -1), QPointF(len * 0.45, 1)}));
        p.drawPolygon(QPolygonF({QPointF(0, 3), QPointF(len * 0.45, 1), QPointF(len * 0.45, -1)}));
        bar(p, QPointF(len * 0.45, -1), QPointF(len + 3, -3), 3, 0xC0392B);
        bar(p, QPointF(len * 0.45, 1), QPointF(len + 3, 3), 3, 0xC0392B);
        return;
    }
    case Tool::Pitchfork: {
        Frame f(p, end, grip);
        // The shaft starts at x 6, where a cross bar carries three tines that run back to x -6,
        // past the working end.
        bar(p, QPointF(6, 0), QPointF(len + 8, 0), 2.6, 0xB9770E);
        p.setPen(QPen(rgb(0x626567), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, -6), QPointF(6, 6));
        for (const double y : {-6.0, 0.0, 6.0}) p.drawLine(QPointF(6, y), QPointF(-6, y));
        // The hay it carries.
        outlined(p, 0xF4D03F, 0.8);
        p.drawEllipse(QPointF(-4, -2), 9, 6);
        return;
    }
    case Tool::Bouquet:
        // The drawing's stems end at its lower right: there, in the hand.
        emojiAt(p, "1f490", grip + QPointF(-30 * 0.28, 30 * 0.12), 30);
        return;
    // The bottom centre lies 9 below the end, so the 20-high emoji spans from 11 above the end to
    // 9 below it.
    case Tool::Lettuce: emojiAt(p, "1f96c", end + QPointF(0, 9), 20); return;
    case Tool::Chainsaw: {
        Frame f(p, end, grip);
        outlined(p, 0x95A5A6);
        // The guide bar covers 0.7 of the length, and a dashed outline inside it stands for the
        // chain. The orange body from 0.6 to 1.05 of the length is drawn after it, so it overlaps
        // the bar's inner end.
        p.drawRoundedRect(QRectF(-3, -4, len * 0.7, 8), 4, 4);
        p.setPen(QPen(rgb(0x424949), 1, Qt::DashLine));
        p.drawRoundedRect(QRectF(-2, -3, len * 0.68, 6), 3, 3);
        outlined(p, 0xE67E22);
        p.drawRoundedRect(QRectF(len * 0.6, -8, len * 0.45, 14), 3, 3);
        bar(p, QPointF(len * 0.75, -9), QPointF(len + 2, -7), 2.2, 0x1C2833);
        // Sawdust flying from the cut.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xE0B870));
        // Five dots step back 2.5 units each from x -4, their y alternating between 6 and 9.
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(-4 - i * 2.5, 6 + (i % 2) * 3), 1.2, 1.2);
        return;
    }
    case Tool::Trowel: {
        Frame f(p, end, grip);
        outlined(p, 0xAAB7B8);
        // The diamond blade runs from x -4 to 10, and the handle starts at its far point.
        p.drawPolygon(QPolygonF({QPointF(-4, 0), QPointF(4, -5), QPointF(10, 0), QPointF(4, 5)}));
        bar(p, QPointF(10, 0), QPointF(len + 3, 0), 3, 0x873600);
        return;
    }
    case Tool::Brick:
        outlined(p, 0xC0563B);
        // A fixed 20 by 8 block centred on the end, kept level whatever the arm's angle.
        p.drawRect(QRectF(end.x() - 10, end.y() - 4, 20, 8));
        return;
    case Tool::Hammer: {
        Frame f(p, end, grip);
        bar(p, QPointF(0, 0), QPointF(len + 3, 0), 2.6, 0xB9770E);
        outlined(p, 0x566573);
        // The head is drawn after the handle, so it covers the handle's first 3 units.
        p.drawRect(QRectF(-3, -6, 6, 12));
        return;
    }
    case Tool::Tile:
        outlined(p, 0x5DADE2);
        // A level parallelogram around the end that does not depend on the grip.
        p.drawPolygon(QPolygonF({end + QPointF(-10, -2), end + QPointF(8, -2), end + QPointF(12, 2), end + QPointF(-6, 2)}));
        return;
    case Tool::RoofTile: {
        Frame f(p, end, grip);
        outlined(p, 0xC0563B);
        // Turns with the arm but keeps a fixed size, since len is not used.
        p.drawRoundedRect(QRectF(-8, -6, 17, 12), 3, 3);
        return;
    }
    case Tool::Plan: {
        outlined(p, 0x2874A6);
        // The sheet sits above the end and mostly to its left: its right edge is at end.x + 14 and
        // its bottom at end.y - 2.
        const QRectF sheet(end.x() - 16, end.y() - 24, 30, 22);
        p.drawRect(sheet);
        p.setPen(QPen(QColor(255, 255, 255, 230), 0.8));
        p.setBrush(Qt::NoBrush);
        // A white frame inset by 4, a vertical line down the middle and a horizontal line from the
        // left edge to the centre.
        p.drawRect(sheet.adjusted(4, 4, -4, -4));
        p.drawLine(QPointF(sheet.center().x(), sheet.top() + 4), QPointF(sheet.center().x(), sheet.bottom() - 8));
        p.drawLine(QPointF(sheet.left() + 4, sheet.center().y()), QPointF(sheet.center().x(), sheet.center().y()));
        // A dark bar of the sheet's colour along the bottom edge.
        bar(p, QPointF(sheet.left(), sheet.bottom() + 1), QPointF(sheet.right(), sheet.bottom() + 1), 3, 0x2874A6);
        return;
    }
    case Tool::Mallet: {
        Frame f(p, end, grip);
        bar(p, QPointF(0, 0), QPointF(len + 3, 0), 2.6, 0xB9770E);
        outlined(p, 0xA0522D);
        p.drawRoundedRect(QRectF(-4, -7, 8, 14), 3, 3);
        return;
    }
    case Tool::Chisel: {
        Frame f(p, end, grip);
        // The metal blade covers the first 60% and the wooden handle the rest, past the grip.
        bar(p, QPointF(0, 0), QPointF(len * 0.6, 0), 2, 0x909497);
        bar(p, QPointF(len * 0.6, 0), QPointF(len + 3, 0), 3.2, 0x6E2C00);
        return;
    }
    case Tool::Screwdriver: {
        Frame f(p, end, grip);
        bar(p, QPointF(0, 0), QPointF(len * 0.5, 0), 1.4, 0x909497);
        bar(p, QPointF(len * 0.5, 0), QPointF(len + 3, 0), 4, 0xF1C40F);
        return;
    }
    case Tool::Wire: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgb(0xC0392B), 1.8, Qt::SolidLine, Qt::RoundCap));
        QPainterPath w;
        w.moveTo(end);
        // The wire runs from the end and hangs down to 14 below and 6 left of the grip; its
        // control points are fixed offsets, so the curve does not turn with the arm.
        w.cubicTo(end + QPointF(-6, 4), grip + QPointF(4, 8), grip + QPointF(-6, 14));
        p.drawPath(w);
        return;
    }
    case Tool::Spanner: {
        Frame f(p, end, grip);
        bar(p, QPointF(3, 0), QPointF(len + 3, 0), 3, 0x99A3A4);
        outlined(p, 0x99A3A4);
        QPainterPath jaw;
        // A ring minus a rectangle from x -6 to 0 leaves the jaw open toward -x, away from the
        // grip. The handle starts at x 3, under the ring.
        jaw.addEllipse(QPointF(0, 0), 4.5, 4.5);
        QPainterPath gap;
        gap.addRect(QRectF(-6, -1.8, 6, 3.6));
        p.drawPath(jaw.subtracted(gap));
        return;
    }
    case Tool::Roller: {
        Frame f(p, end, grip);
        bar(p, QPointF(6, 0), QPointF(len + 6, 0), 2.6, 0xCA8A3C);
        // Restoring drops the Frame's rotation, and the new save gives the Frame's destructor a
        // state to pop, so the save and restore calls stay paired.
        p.restore();
        p.save();
        p.setPen(QPen(rgb(0x7F8C8D), 1.6));
        // The metal arm runs 7 units from the end toward the grip (the unit direction times 7).
        // The roller below stays level whatever the arm's angle.
        p.drawLine(end, end + (grip - end) / len * 7);
        outlined(p, 0x1ABC9C);
        p.drawRoundedRect(QRectF(end.x() - 13, end.y() - 4, 26, 8), 3, 3);
        return;
    }
    case Tool::Saw: {
        Frame f(p, end, grip);
        outlined(p, 0xCACFD2);
        p.drawPolygon(QPolygonF({QPointF(-2, -3), QPointF(len * 0.78, -7), QPointF(len * 0.78, 5), QPointF(-2, 2)}));
        p.setPen(QPen(rgb(0x7B7D7D), 0.8));
        // A tooth every 3 units up to 0.75 of the length, each a 1.5 by 1.5 stroke whose base
        // drops 0.04 per unit. With len 34 that makes 9 teeth, at x 0 through 24.
        for (double x = 0; x < len * 0.75; x += 3) p.drawLine(QPointF(x, 2 + x * 0.04), QPointF(x + 1.5, 3.5 + x * 0.04));
        outlined(p, 0x873600);
        p.drawRoundedRect(QRectF(len * 0.75, -8, len * 0.35, 14), 4, 4);
        return;
    }
    case Tool::Torch: {
        Frame f(p, end, grip);
        bar(p, QPointF(0, 0), QPointF(len * 0.35, 0), 2, 0x7F8C8D);
        bar(p, QPointF(len * 0.35, 0), QPointF(len + 4, 0), 4.5, 0x1C2833);
        // Back in the caller's coordinates, so the glow and sparks do not turn with the torch.
        p.restore();
        p.save();
        // The arc: its glow and its sparks.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 170, 170));
        p.drawEllipse(end, 8, 8);
        p.setBrush(rgb(0xFFFFFF));
        p.drawEllipse(end, 3, 3);
        p.setPen(QPen(rgb(0xF5B041), 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 9; ++i) {
            // The angles run 200° to 344° in 18° steps, and sin is negated, so on a y-down surface
            // every spark points downward. The lengths cycle through 11, 14 and 17.
            const double a = (200 + i * 18) * 3.14159265358979323846 / 180.0;
            p.drawLine(end + QPointF(std::cos(a), -std::sin(a)) * 6, end + QPointF(std::cos(a), -std::sin(a)) * (11 + (i % 3) * 3));
        }
        return;
    }
    case Tool::Part:
        outlined(p, 0xE74C3C);
        p.drawPolygon(QPolygonF({end + QPointF(-8, -9), end + QPointF(8, -9), end + QPointF(6, 7), end + QPointF(-6, 7)}));
        p.setPen(QPen(rgb(0xB03A2E), 1.2));
        // The wide top edge is drawn again in a darker red.
        p.drawLine(end + QPointF(-8, -9), end + QPointF(8, -9));
        return;
    case Tool::PrintedSheet: {
        const QRectF sheet(end.x() - 14, end.y() - 22, 28, 36);
        outlined(p, 0xFDFEFE, 0.8);
        p.drawRect(sheet);
        p.setPen(Qt::NoPen);
        const quint32 inks[] = {0x00AEEF, 0xEC008C, 0xFFD400};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(rgb(inks[i]));
            // Three 6 by 12 ink blocks, 7 units apart, along the top; three thin grey lines below
            // them.
            p.drawRect(QRectF(sheet.left() + 4 + i * 7, sheet.top() + 4, 6, 12));
        }
        p.setBrush(rgb(0x566573));
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(sheet.left() + 4, sheet.top() + 20 + i * 4, 20, 1.6));
        return;
    }
    case Tool::VarnishBrush: {
        Frame f(p, end, grip);
        outlined(p, 0x6E2C00);
        p.drawRect(QRectF(-1, -3.5, 5, 7));
        // The bristles cover x -1 to 4, a wide short bar from 4 to 7 joins them to the handle, and
        // the handle runs on past the grip.
        bar(p, QPointF(4, 0), QPointF(7, 0), 6, 0xB3B6B7);
        bar(p, QPointF(7, 0), QPointF(len + 3, 0), 3, 0xA04000);
        return;
    }
    case Tool::Tweezers: {
        Frame f(p, end, grip);
        p.setPen(QPen(rgb(0x839192), 1.1));
        // The two arms meet at the tip and are 5 apart at len + 2.
        p.drawLine(QPointF(0, 0), QPointF(len + 2, -2.5));
        p.drawLine(QPointF(0, 0), QPointF(len + 2, 2.5));
        p.restore();
        p.save();
        outlined(p, 0x85C1E9, 0.6);
        // A small level diamond at the tip, drawn after the rotation is dropped.
        p.drawPolygon(QPolygonF({end + QPointF(-2.5, 0), end + QPointF(0, -2.5), end + QPointF(2.5, 0), end + QPointF(0, 3)}));
        return;
    }
    case Tool::Fabric:
        outlined(p, 0xE74C3C, 0.8);
        p.drawRect(QRectF(end.x() - 12, end.y() - 3, 22, 7));
        return;
    case Tool::Knife: {
        Frame f(p, end, grip);
        outlined(p, 0xD5D8DC, 0.8);
        // The blade is a triangle to half the length, with the handle from there.
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(len * 0.5, -3), QPointF(len * 0.5, 2)}));
        bar(p, QPointF(len * 0.5, 0), QPointF(len + 3, 0), 3.2, 0x1C2833);
        return;
    }
    case Tool::Dolly:
        outlined(p, 0x909497);
        p.drawRoundedRect(QRectF(end.x() - 4, end.y() - 5, 8, 10), 2, 2);
        return;
    case Tool::SolderingIron: {
        Frame f(p, end, grip);
        bar(p, QPointF(0, 0), QPointF(len * 0.45, 0), 1.5, 0x909497);
        bar(p, QPointF(len * 0.45, 0), QPointF(len + 4, 0), 4, 0x2874A6);
        p.restore();
        p.save();
        // The smoke of the melting solder, rising.
        p.setPen(QPen(QColor(160, 160, 160, 170), 1.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath smoke;
        smoke.moveTo(end + QPointF(0, -2));
        // The smoke rises straight up from the tip, because it is drawn after the rotation is
        // dropped.
        smoke.cubicTo(end + QPointF(-4, -6), end + QPointF(4, -9), end + QPointF(0, -14));
        p.drawPath(smoke);
        return;
    }
    case Tool::SolderWire:
        p.setPen(QPen(rgb(0xAAB7B8), 1.1));
        // The wire runs from the end through the grip and 30% of the length beyond it: with end
        // (0, 0) and grip (10, 0) it stops at (13, 0).
        p.drawLine(end, grip + (grip - end) * 0.3);
        return;
    case Tool::SprayGun: {
        // The mist first, from the nozzle away from the hand.
        const QPointF dir = (end - grip) / std::max(1.0, len);
        const QPointF n(-dir.y(), dir.x());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x86, 0xC1, 110));
        // The cone is 34 long and 26 wide at its far end, and is drawn before the Frame exists, so
        // it lies under the gun.
        p.drawPolygon(QPolygonF({end, end + dir * 34 + n * 13, end + dir * 34 - n * 13}));
        Frame f(p, end, grip);
        outlined(p, 0x7F8C8D);
        p.drawRoundedRect(QRectF(0, -3, len * 0.8, 6), 2, 2);
        // The cup stands on top at 0.45 of the length, and the handle slants down to (len + 2, 6).
        p.drawRect(QRectF(len * 0.45, -11, 6, 8));
        bar(p, QPointF(len * 0.8, 0), QPointF(len + 2, 6), 3.5, 0x1C2833);
        return;
    }
    case Tool::Ladle: {
        Frame f(p, end, grip);
        bar(p, QPointF(4, 0), QPointF(len + 3, 0), 2.2, 0xAAB7B8);
        outlined(p, 0xAAB7B8);
        // The bowl is drawn after the handle and covers the handle's start at x 4.
        p.drawEllipse(QPointF(0, 0), 5, 4);
        return;
    }
    case Tool::Peel: {
        Frame f(p, end, grip);
        bar(p, QPointF(12, 0), QPointF(len + 6, 0), 2.6, 0xCA8A3C);
        outlined(p, 0xE0B870);
        // The blade spans x -14 to 14, so it reaches as far past the end as toward the grip; the
        // handle starts at 12.
        p.drawRoundedRect(QRectF(-14, -2, 28, 4), 1.5, 1.5);
        p.restore();
        p.save();
        // The loaf on the blade.
        outlined(p, 0xD68910);
        // The loaf is level and rests on the end, from 8 above it down to it, with three slanted
        // score lines.
        p.drawEllipse(QRectF(end.x() - 11, end.y() - 8, 22, 8));
        p.setPen(QPen(rgb(0xF5CBA7), 1));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(end.x() - 6 + i * 5, end.y() - 7), QPointF(end.x() - 3 + i * 5, end.y() - 2));
        return;
    }
    case Tool::PipingBag: {
        Frame f(p, end, grip);
        outlined(p, 0xF8F9F9);
        // The bag widens from the tip to 14 across at len + 4.
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(len + 4, -7), QPointF(len + 4, 7)}));
        p.restore();
        p.save();
        outlined(p, 0xFDEBD0, 0.8);
        // A level dollop 5 below the tip.
        p.drawEllipse(end + QPointF(0, 5), 3, 3);
        return;
    }
    case Tool::Plate:
        outlined(p, 0xFDFEFE);
        p.drawEllipse(QRectF(end.x() - 13, end.y() - 4, 26, 7));
        outlined(p, 0x27AE60, 0.8);
        p.drawEllipse(QRectF(end.x() - 7, end.y() - 7, 8, 5));
        outlined(p, 0xE67E22, 0.8);
        p.drawEllipse(QRectF(end.x(), end.y() - 6, 6, 4));
        return;
    case Tool::Cleaver: {
        Frame f(p, end, grip);
        outlined(p, 0xCACFD2);
        p.drawRect(QRectF(-3, -2, len * 0.55, 11));
        bar(p, QPointF(len * 0.55, 0), QPointF(len + 3, 0), 3.2, 0x6E2C00);
        return;
    }
    case Tool::Fish:
        // Not a Frame: rotating by -70° around the end turns the emoji, and its bottom centre sits
        // 12 along the turned +y. emojiAt then sees m11 near 0.34 and requests the pixmap at the
        // plain size of 24.
        p.save();
        p.translate(end);
        p.rotate(-70);
        emojiAt(p, "1f41f", QPointF(0, 12), 24);
        p.restore();
        return;
    case Tool::Mop: {
        Frame f(p, end, grip);
        bar(p, QPointF(8, 0), QPointF(len + 8, 0), 2.4, 0x2E86C1);
        p.restore();
        p.save();
        p.setPen(QPen(rgb(0xD5D8DC), 2.2, Qt::SolidLine, Qt::RoundCap));
        // The strands meet 8 units up the handle, toward the grip.
        const QPointF top = end + (grip - end) / std::max(1.0, len) * 8;
        // Seven strands fan out to a level line through the end, 3.2 apart, from x -9.6 to 9.6.
        for (int i = -3; i <= 3; ++i) p.drawLine(top, end + QPointF(i * 3.2, 0));
        return;
    }
    case Tool::Squeegee: {
        Frame f(p, end, grip);
        bar(p, QPointF(2, 0), QPointF(len + 3, 0), 2.6, 0x17A589);
        outlined(p, 0x1C2833);
        // The 24-long blade lies across the tool's axis, centred on the end.
        p.drawRect(QRectF(-1.5, -12, 3.5, 24));
        return;
    }
    case Tool::ChimneyRod: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgb(0x1C2833), 2.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath rod;
        // The rod starts 10 units beyond the grip, away from the end. It bends through a control
        // point 0.6 of the length above the end and comes down onto the brush.
        rod.moveTo(grip + (grip - end) / std::max(1.0, len) * 10);
        rod.cubicTo(grip, end + QPointF(0, -len * 0.6), end);
        p.drawPath(rod);
        p.setPen(QPen(rgb(0x17202A), 1.2));
        for (int i = 0; i < 10; ++i) {
            // Ten bristles every 36°, each 6 long, around the end.
            const double a = i * 3.14159265358979323846 / 5;
            p.drawLine(end, end + QPointF(std::cos(a), std::sin(a)) * 6);
        }
        return;
    }
    case Tool::Linen: {
        outlined(p, 0xFDFEFE, 0.8);
        QPainterPath sheet;
        // The sheet hangs between the two hands: from just above each point, down to 40 below the
        // grip and 34 below the end.
        sheet.moveTo(end + QPointF(0, -6));
        sheet.lineTo(grip + QPointF(0, -5));
        sheet.cubicTo(grip + QPointF(-10, 10), grip + QPointF(-2, 28), grip + QPointF(8, 40));
        sheet.lineTo(end + QPointF(-4, 34));
        sheet.cubicTo(end + QPointF(-10, 20), end + QPointF(4, 8), end + QPointF(0, -6));
        p.drawPath(sheet);
        return;
    }
    case Tool::Iron: {
        outlined(p, 0x2E86C1);
        p.drawPolygon(QPolygonF({end + QPointF(-13, 4), end + QPointF(9, 4), end + QPointF(4, -4), end + QPointF(-8, -4)}));
        bar(p, grip + QPointF(-6, 0), grip + QPointF(5, 0), 3, 0x1C2833);
        p.setPen(QPen(rgb(0x1C2833), 1.2));
        // Two struts join the soleplate's top corners to the ends of the handle bar at the grip.
        p.drawLine(end + QPointF(-6, -4), grip + QPointF(-6, 0));
        p.drawLine(end + QPointF(4, -4), grip + QPointF(5, 0));
        // Steam from the soleplate.
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 2; ++i) {
            QPainterPath s;
            // Two wisps of steam, 5 apart, rise from the soleplate's right end.
            s.moveTo(end + QPointF(12 + i * 5, 2));
            s.cubicTo(end + QPointF(16 + i * 5, -4), end + QPointF(10 + i * 5, -8), end + QPointF(14 + i * 5, -14));
            p.drawPath(s);
        }
        return;
    }
    case Tool::Scissors: {
        Frame f(p, end, grip);
        outlined(p, 0xBDC3C7, 0.8);
        // The blades reach 0.6 of the length, and the finger rings sit at 0.8 on either side of
        // the axis.
        p.drawPolygon(QPolygonF({QPointF(0, -2.5), QPointF(len * 0.6, 0.5), QPointF(len * 0.6, -1.5)}));
        p.drawPolygon(QPolygonF({QPointF(0, 2.5), QPointF(len * 0.6, -0.5), QPointF(len * 0.6, 1.5)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgb(0x1C2833), 1.4));
        p.drawEllipse(QPointF(len * 0.8, -3), 2.6, 2.2);
        p.drawEllipse(QPointF(len * 0.8, 3), 2.6, 2.2);
        return;
    }
    case Tool::Comb: {
        outlined(p, 0x1C2833, 0.6);
        p.drawRect(QRectF(end.x() - 8, end.y() - 2, 16, 3));
        p.setPen(QPen(rgb(0x1C2833), 0.8));
        // Eight teeth, 2 apart, hang 4 below the spine.
        for (int i = 0; i < 8; ++i) p.drawLine(QPointF(end.x() - 7 + i * 2, end.y() + 1), QPointF(end.x() - 7 + i * 2, end.y() + 5));
        return;
    }
    case Tool::Spoon: {
        Frame f(p, end, grip);
        bar(p, QPointF(4, 0), QPointF(len + 3, 0), 1.8, 0x5DADE2);
        outlined(p, 0xD5D8DC, 0.8);
        p.drawEllipse(QPointF(0, 0), 4, 2.6);
        outlined(p, 0xF39C12, 0.6);
        // A smaller orange ellipse inside the bowl, raised by 0.8.
        p.drawEllipse(QPointF(0, -0.8), 2.4, 1.4);
        return;
    }
    case Tool::NailBrush: {
        Frame f(p, end, grip);
        bar(p, QPointF(0, 0), QPointF(3, 0), 1.6, 0xC0392B);
        bar(p, QPointF(3, 0), QPointF(len + 3, 0), 3.4, 0x1C2833);
        return;
    }
    case Tool::Tray: {
        outlined(p, 0xAEB6BF);
        // A 48-wide tray centred on the end, with a cup emoji left of centre and a flat tan
        // ellipse to its right.
        p.drawRoundedRect(QRectF(end.x() - 24, end.y() - 2, 48, 5), 2, 2);
        emojiAt(p, "2615", end + QPointF(-8, -1), 16);
        outlined(p, 0xF0B27A, 0.8);
        p.drawEllipse(QRectF(end.x() + 4, end.y() - 5, 14, 4));
        return;
    }
    case Tool::Garment: {
        p.setPen(QPen(rgb(0x6E2C00), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so this hook sweeps 200°. The hanger's
        // triangle below it is 26 wide.
        p.drawArc(QRectF(grip.x() - 3, grip.y() - 3, 6, 6), 0, 200 * 16);
        p.drawLine(grip + QPointF(0, 3), grip + QPointF(-13, 10));
        p.drawLine(grip + QPointF(0, 3), grip + QPointF(13, 10));
        p.drawLine(grip + QPointF(-13, 10), grip + QPointF(13, 10));
        // The garment emoji hangs under the end, its bottom 12 below it.
        emojiAt(p, "1f455", end + QPointF(0, 12), 32);
        return;
    }
    case Tool::Item: {
        const QRectF box(end.x() - 6, end.y() - 10, 12, 18);
        outlined(p, 0xF5B041, 0.8);
        p.drawRect(box);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xE74C3C));
        p.drawRect(QRectF(box.left(), box.top() + 2, box.width(), 4));
        p.setBrush(rgb(0xFDFEFE));
        p.drawRect(QRectF(box.left() + 3, box.bottom() - 7, 8, 5));
        p.setBrush(rgb(0x17202A));
        // Four thin dark bars on the white label at the box's lower part.
        for (int i = 0; i < 4; ++i) p.drawRect(QRectF(box.left() + 3.8 + i * 1.8, box.bottom() - 6.4, 0.8, 3.8));
        return;
    }
    case Tool::Letter:
        outlined(p, 0xFDFEFE, 0.8);
        p.drawRect(QRectF(end.x() - 8, end.y() - 5, 16, 10));
        p.setPen(QPen(rgb(0xB3B6B7), 0.7));
        // The flap lines meet 1 below the envelope's centre.
        p.drawLine(end + QPointF(-8, -5), end + QPointF(0, 1));
        p.drawLine(end + QPointF(8, -5), end + QPointF(0, 1));
        return;
    case Tool::Ruler: {
        Frame f(p, end, grip);
        outlined(p, 0xAEB6BF, 0.6);
        // A fixed 48-long strip centred on the end, turned with the arm; len is not used.
        p.drawRect(QRectF(-24, -1.5, 48, 3));
        return;
    }
    }
}

} // namespace questionnaire::jobdraw
