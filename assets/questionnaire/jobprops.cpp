// The things of the places of work, grouped by kind: what a worker stands
// or sits on (ladders, scaffolds, roofs, seats, cabs), the works and
// machines, the furniture and the other people of a scene. Each is drawn
// around its anchor (Placed::at); anything not held lies on a surface or
// hangs on a wall.
#include "assets/questionnaire/jobdraw.h"

#include <QPainterPath>

#include <cmath>

namespace questionnaire::jobdraw {

namespace {

// Every y in this file grows downward, as in Qt, so `G - h` is a point h above the ground line and
// a shape drawn from some y down to G stands on the floor. Shapes placed a little past G (G + 2
// and more) lie on the floor in front of the ground line.
constexpr double G = kGround;

// The tyre disc of radius r is painted first and the hub, half that radius, over it, so the hub
// stays visible. Example: r = 16 gives a tyre 32 across with a 16-wide hub, both centred on c.
void wheel(QPainter& p, QPointF c, double r, quint32 hub = 0xB3B6B7) {
    outlined(p, 0x1C2833);
    p.drawEllipse(c, r, r);
    outlined(p, hub);
    p.drawEllipse(c, r * 0.5, r * 0.5);
}

// A table or bench: its top at y, legs to the ground.
void table(QPainter& p, double left, double right, double y, quint32 top, quint32 legs, double thick = 5) {
    // The legs are painted before the top so the top's rectangle covers their upper ends. Each leg
    // is 4 wide, set 4 in from the left end and 8 in from the right end, and runs from just under
    // the top (y + thick) to G. Example: left 10, right 100, y 124, thick 8 puts legs at x 14 and
    // x 92, from y 132 down to the ground.
    outlined(p, legs);
    p.drawRect(QRectF(left + 4, y + thick, 4, G - y - thick));
    p.drawRect(QRectF(right - 8, y + thick, 4, G - y - thick));
    outlined(p, top);
    p.drawRect(QRectF(left, y, right - left, thick));
}

// A shelf on the wall, its brackets under it.
void shelf(QPainter& p, double left, double right, double y) {
    // The board is 3 thick with its top at y. Each bracket runs from the board's underside at y +
    // 3 inward by 4 and down to y + 9. Both are drawn in the board's style.
    outlined(p, 0xA04000, 0.8);
    p.drawRect(QRectF(left, y, right - left, 3));
    p.drawLine(QPointF(left + 5, y + 3), QPointF(left + 9, y + 9));
    p.drawLine(QPointF(right - 5, y + 3), QPointF(right - 9, y + 9));
}

// A hook on the wall or a rail, and what hangs on it below.
void hook(QPainter& p, QPointF at) {
    // The brush is cleared so the arc stays an open hook and is not filled. Qt angles count in
    // sixteenths of a degree, so a start of 180 * 16 with a span of 180 * 16 draws the lower half
    // of the 6 by 6 circle: a cup just under the 5-long stem.
    p.setPen(QPen(rgb(0x5D6D7E), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at, at + QPointF(0, 5));
    p.drawArc(QRectF(at.x() - 3, at.y() + 3, 6, 6), 180 * 16, 180 * 16);
}

// A car seen from the side, its nose to the right, standing on `ground`.
void car(QPainter& p, double left, double ground, double length, quint32 body, bool dent = false) {
    // The body's height h is 36% of the length and the wheel radius wr is 10%. Every point of the
    // shell is a fraction of the length across and of h up from `ground`. Example: length 200
    // gives h 72 and wr 20, so the roof is 72 above the ground and the sill 16 above it. The wheel
    // centres sit 0.95 wr up, so each tyre reaches 1 below `ground`.
    const double h = length * 0.36, wr = length * 0.1;
    QPainterPath shell;
    shell.moveTo(left, ground - wr * 0.8);
    shell.lineTo(left, ground - h * 0.62);
    shell.lineTo(left + length * 0.2, ground - h * 0.66);
    shell.lineTo(left + length * 0.33, ground - h);
    shell.lineTo(left + length * 0.68, ground - h);
    shell.lineTo(left + length * 0.82, ground - h * 0.62);
    shell.lineTo(left + length, ground - h * 0.55);
    shell.lineTo(left + length, ground - wr * 0.8);
    shell.closeSubpath();
    outlined(p, body);
    p.drawPath(shell);
    // There are two window panes, one from 0.26 to 0.5 of the length and one from 0.53 to 0.78,
    // both between 0.66 h and 0.93 h. The gap between 0.5 and 0.53 is the pillar where the door
    // line at 0.515 is drawn next.
    outlined(p, 0xAED6F1, 0.8);
    p.drawPolygon(QPolygonF({QPointF(left + length * 0.36, ground - h * 0.93), QPointF(left + length * 0.5, ground - h * 0.93),
                             QPointF(left + length * 0.5, ground - h * 0.66), QPointF(left + length * 0.26, ground - h * 0.66)}));
    p.drawPolygon(QPolygonF({QPointF(left + length * 0.53, ground - h * 0.93), QPointF(left + length * 0.66, ground - h * 0.93),
                             QPointF(left + length * 0.78, ground - h * 0.66), QPointF(left + length * 0.53, ground - h * 0.66)}));
    // darker(150) takes a shade of the body's own colour. The door line runs from the windows'
    // sill down to 1.2 wr above the ground.
    p.setPen(QPen(rgb(body).darker(150), 1));
    p.drawLine(QPointF(left + length * 0.515, ground - h * 0.66), QPointF(left + length * 0.515, ground - wr * 1.2));
    // The dent is painted after the panes and the door line, so it sits on the front door, and
    // before the wheels. Its ellipse is centred at 0.6 of the length and 0.4 h up.
    if (dent) {
        // A dent in the front door and the grey primer around it.
        outlined(p, 0xAEB6BF, 0.6);
        p.drawEllipse(QPointF(left + length * 0.6, ground - h * 0.4), length * 0.07, h * 0.13);
        p.setPen(QPen(rgb(body).darker(200), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(left + length * 0.56, ground - h * 0.47, length * 0.08, h * 0.14), 200 * 16, 140 * 16);
    }
    // The wheels come last, so they overlap the shell's bottom edge, which ends 0.8 wr above the
    // ground.
    wheel(p, QPointF(left + length * 0.2, ground - wr * 0.95), wr);
    wheel(p, QPointF(left + length * 0.8, ground - wr * 0.95), wr);
}

// Poses and paints one of the other people of a scene. A hand left at the default null point (0,0)
// is not set and that arm does not reach. `scale` shrinks a person drawn further back, and `lean`
// tilts a standing one.
void person(QPainter& p, rig::Posture posture, QPointF base, int facing, rig::Outfit wear, rig::Looks looks,
            QPointF left = {}, QPointF right = {}, double scale = 1, double lean = 0) {
    rig::Pose pose;
    pose.posture = posture;
    pose.base = base;
    pose.facing = facing;
    pose.scale = scale;
    pose.lean = lean;
    // The comma operator lets both assignments hang on the one `if`: the target point and the
    // reaching flag are set together or not at all.
    if (!left.isNull()) pose.hand[rig::Left] = left, pose.reaching[rig::Left] = true;
    if (!right.isNull()) pose.hand[rig::Right] = right, pose.reaching[rig::Right] = true;
    paintPerson(p, pose, wear, looks);
}

// Skins of the other people: the emoji's tones.
constexpr quint32 kLight = 0xF7DECE, kMedium = 0xD4AB88, kDark = 0xAF7E57;
// This is the drop from a seat's top to the floor under the feet, taken from the rig's shin
// length. Seats, cabs and propRest's floor line all add it to the seat's y, so a seated worker's
// feet land on that floor.
constexpr double kSeatToFloor = rig::kShin;

// --- Supports -------------------------------------------------------

void stepLadder(QPainter& p, QPointF at, Layer layer) {
    // The ladder is painted only in the Back layer, so the worker on it is painted over it. Its
    // top platform sits 30 above the anchor. The left rail splays from x - 8 to x - 22 at the
    // ground and the right rail from x + 8 to x + 18.
    if (layer != Layer::Back) return;
    const double topY = at.y() - 30;
    bar(p, QPointF(at.x() - 8, topY), QPointF(at.x() - 22, G), 2.6, 0x99A3A4);
    bar(p, QPointF(at.x() + 8, topY), QPointF(at.x() + 18, G), 2.6, 0xAAB7B8);
    // The first rung is the anchor's y, the line propRest gives for a Ladder, so the feet stand on
    // it. Further rungs follow every 14 down while at least 4 above the ground. t is the rung's
    // share of the way from the top to the ground and widens the rung to meet the splayed rails.
    // At t = 0 it spans x - 8 to x + 8, and at t = 0.5 it spans x - 15 to x + 13.
    for (double y = at.y(); y < G - 4; y += 14) {
        const double t = (y - topY) / (G - topY);
        bar(p, QPointF(at.x() - 8 - 14 * t, y), QPointF(at.x() + 8 + 10 * t, y), 2.4, 0xBDC3C7);
    }
    outlined(p, 0x7F8C8D);
    p.drawRect(QRectF(at.x() - 10, topY - 3, 20, 4));
}

// There are two uprights at ±40 standing 34 above the deck, a brace from the left just under the
// deck to the right near the ground, and a guard rail 30 above the deck. The 92-wide deck is drawn
// last at the anchor's y, so its half width of 46 matches propRest's flat(Support::Scaffold, 46).
void scaffold(QPainter& p, QPointF at, Layer layer) {
    if (layer != Layer::Back) return;
    for (const double dx : {-40.0, 40.0}) bar(p, QPointF(at.x() + dx, at.y() - 34), QPointF(at.x() + dx, G), 2.4, 0x99A3A4);
    bar(p, QPointF(at.x() - 40, at.y() + 4), QPointF(at.x() + 40, G - 2), 1.6, 0xAAB7B8);
    bar(p, QPointF(at.x() - 40, at.y() - 30), QPointF(at.x() + 40, at.y() - 30), 1.8, 0xE67E22);
    outlined(p, 0xCA8A3C);
    p.drawRect(QRectF(at.x() - 46, at.y(), 92, 5));
}

// The tiled roof ignores its anchor: every coordinate is fixed in the frame. The worker's support
// comes from a separate RoofBoard prop.
void tiledRoof(QPainter& p, Layer layer) {
    if (layer != Layer::Back) return;
    // The roof's slope rises from the eaves at the bottom left to the
    // ridge: tiled up to the rows being laid, bare battens above.
    const QPolygonF roof({QPointF(40, 217), QPointF(305, 40), QPointF(305, 217)});
    outlined(p, 0xC9A063);
    p.drawPolygon(roof);
    p.setPen(QPen(rgb(0x8E6A3A), 2));
    for (int i = 0; i < 9; ++i) {
        // There are nine battens, from y 60 to y 196 in steps of 17. Each one starts on the
        // sloping edge, where x = 40 + (217 − y) · 265 / 177, the 265 across and 177 up of the
        // triangle. Example: y 60 gives x ≈ 40 + 157 · 1.497 ≈ 275, so that batten is only 30
        // long, near the ridge.
        const double y = 60 + i * 17;
        p.drawLine(QPointF(40 + (217 - y) * 265 / 177.0 - 0, y), QPointF(305, y));
    }
    p.setPen(QPen(rgb(0x8E3A26), 1));
    // Tiles cover the slope only from y 128 down; above that the battens show. Tiles are 11 tall
    // in rows 10 apart, so each row overlaps the one above it. The fill alternates with int(x + y)
    // % 3. Example: at y 128 the row starts at x ≈ 40 + 89 · 1.497 ≈ 173.
    for (double y = 128; y < 217; y += 10) {
        const double x0 = 40 + (217 - y) * 265 / 177.0;
        for (double x = x0; x < 305; x += 12) {
            p.setBrush(rgb(int(x + y) % 3 ? 0xC0553A : 0xB04A32));
            p.drawRoundedRect(QRectF(x, y, 12, 11), 3, 3);
        }
    }
    // The stack of tiles waiting on the board's end.
    p.setPen(QPen(rgb(0x8E3A26), 1));
    // The four tiles step up 4 each, from y 142 to y 130, at a fixed x of 135. They are not tied
    // to the RoofBoard's anchor.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(rgb(0xC0553A));
        p.drawRoundedRect(QRectF(135, 142 - i * 4, 16, 5), 2, 2);
    }
}

// The two 3-wide cleats at x − 18 and x + 14 run 14 down from 4 under the board's top. The 60-wide
// board is drawn over them, and its half width of 30 is the one propRest gives a RoofBoard.
void roofBoard(QPainter& p, QPointF at, Layer layer) {
    if (layer != Layer::Back) return;
    outlined(p, 0x7F8C8D);
    p.drawRect(QRectF(at.x() - 18, at.y() + 4, 3, 14));
    p.drawRect(QRectF(at.x() + 14, at.y() + 4, 3, 14));
    outlined(p, 0xCA8A3C);
    p.drawRect(QRectF(at.x() - 30, at.y(), 60, 5));
}

// The roof is a trapezoid that widens from 150 at the ridge (the anchor's y) to 310 at y 217. The
// courses are drawn every 10 down.
void roofRidge(QPainter& p, QPointF at, Layer layer) {
    if (layer != Layer::Back) return;
    const QPolygonF roof({QPointF(at.x() - 75, at.y()), QPointF(at.x() + 75, at.y()), QPointF(at.x() + 155, 217),
                          QPointF(at.x() - 155, 217)});
    outlined(p, 0x7B8A8B);
    p.drawPolygon(roof);
    p.setPen(QPen(rgb(0x5F6A6A), 1));
    for (double y = at.y() + 10; y < 217; y += 10) {
        // The half width grows linearly from 75 at the ridge to 155 at y 217, following the
        // trapezoid's sides. Example: with the ridge at y 117, a course at y 167 is halfway down,
        // so its half width is 75 + 50 · 80 / 100 = 115.
        const double half = 75 + (y - at.y()) * 80 / (217 - at.y());
        p.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
    outlined(p, 0x566573);
    // The cap is 152 wide and starts 1 above the anchor's y, so it covers the ridge edge. Its half
    // width of about 75 is the one propRest gives a RoofRidge.
    p.drawRect(QRectF(at.x() - 76, at.y() - 1, 152, 4));
}

// The chimney paints in two layers. Back gives the whole stack, the pot and the soot behind
// everything. Cover repaints the stack's face after the held tools, so any part of a rod that lies
// over the stack is hidden behind it. The stack is 32 wide and 52 tall, with its foot at the
// anchor.
void chimney(QPainter& p, QPointF at, Layer layer) {
    // Built on the ridge; its pot's mouth at the top, where the rod goes in.
    const QRectF stack(at.x() - 16, at.y() - 52, 32, 52);
    if (layer == Layer::Back) {
        outlined(p, 0xA04030);
        p.drawRect(stack);
        p.setPen(QPen(rgb(0x7B3324), 0.8));
        for (double y = stack.top() + 8; y < stack.bottom(); y += 8) p.drawLine(QPointF(stack.left(), y), QPointF(stack.right(), y));
        outlined(p, 0x1C2833);
        // The pot's mouth is a 20 by 6 block whose top is 10 above the stack's top. The three soot
        // puffs step 8 right and 9 up each, growing by 1 every step.
        p.drawRect(QRectF(at.x() - 10, stack.top() - 10, 20, 6));
        // Soot puffing out of the chimney.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60, 130));
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(at.x() + 14 + i * 8, stack.top() - 18 - i * 9), 6 + i, 5 + i);
    } else if (layer == Layer::Cover) {
        // The stack's front and the pot's rim over the rod going down.
        outlined(p, 0xA04030);
        p.drawRect(stack);
        p.setPen(QPen(rgb(0x7B3324), 0.8));
        for (double y = stack.top() + 8; y < stack.bottom(); y += 8) p.drawLine(QPointF(stack.left(), y), QPointF(stack.right(), y));
        // The Cover rim is 24 wide, 4 wider than the pot, and straddles the stack's top from 4
        // above it to 2 below.
        outlined(p, 0x7B3324);
        p.drawRect(QRectF(at.x() - 12, stack.top() - 4, 24, 6));
    }
}

// A seat on its legs, the floor kSeatToFloor under it.
void stool(QPainter& p, QPointF at, Layer layer, bool back) {
    // Stool uses this with no back; Chair and CheckoutSeat use it with a back. floor is where a
    // seated worker's feet go. A footrest is drawn only when that floor is more than 1 above the
    // ground, and it reaches forward to x + 40 under the feet. Example: a seat whose top is
    // kSeatToFloor + 20 above the ground gets a footrest 20 above the ground, while a seat exactly
    // kSeatToFloor up gets none.
    if (layer != Layer::Back) return;
    // A high seat has a footrest where the feet go.
    const double floor = at.y() + kSeatToFloor;
    bar(p, at + QPointF(-8, 3), QPointF(at.x() - 11, G), 2.2, 0x5D6D7E);
    bar(p, at + QPointF(8, 3), QPointF(at.x() + 11, G), 2.2, 0x5D6D7E);
    if (floor < G - 1) bar(p, QPointF(at.x() - 14, floor + 1), QPointF(at.x() + 40, floor + 1), 2.2, 0x5D6D7E);
    // The back is a post from the seat's left end rising about 30, topped by an 8 by 18 pad. The
    // seat itself is painted last, over the legs' and the post's ends.
    if (back) {
        bar(p, at + QPointF(-12, 0), at + QPointF(-14, -30), 2.4, 0x6E2C00);
        outlined(p, 0xA04000);
        p.drawRoundedRect(QRectF(at.x() - 18, at.y() - 32, 8, 18), 2, 2);
    }
    outlined(p, back ? 0xA04000 : 0x34495E);
    p.drawRoundedRect(QRectF(at.x() - 13, at.y(), 26, 4), 2, 2);
}

// --- Vehicles and cabs: the anchor is the driver's seat. --------------

void tractor(QPainter& p, QPointF s, Layer layer) {
    // s is the driver's seat; floor, the footplate, lies kSeatToFloor under it. The wheels,
    // though, stand on G whatever s.y() is, so the seat must be placed at a height that fits the
    // tractor's body. The front wheel has radius 18 at x + 112, and the rear wheel radius 32 under
    // the seat.
    if (layer != Layer::Back) return;
    const double floor = s.y() + kSeatToFloor;
    // The hood and the engine ahead of the driver, the exhaust, the front wheel.
    outlined(p, 0x27AE60);
    p.drawRoundedRect(QRectF(s.x() + 38, floor - 34, 92, 40), 6, 6);
    outlined(p, 0x1E8449);
    p.drawRect(QRectF(s.x() + 120, floor - 30, 12, 30));
    bar(p, QPointF(s.x() + 100, floor - 34), QPointF(s.x() + 100, floor - 58), 3, 0x2C3E50);
    wheel(p, QPointF(s.x() + 112, G - 18), 18, 0xF4D03F);
    // The footplate, the steering column and its wheel.
    outlined(p, 0x566573);
    p.drawRect(QRectF(s.x() + 10, floor, 40, 4));
    bar(p, QPointF(s.x() + 40, floor - 6), QPointF(s.x() + 30, s.y() - 18), 2.6, 0x1C2833);
    p.setPen(QPen(rgb(0x1C2833), 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s.x() + 30, s.y() - 18), 9, 3);
    // The big rear wheel under the seat, its mudguard, the seat.
    wheel(p, QPointF(s.x() - 4, G - 32), 32, 0xF4D03F);
    outlined(p, 0x27AE60);
    p.drawChord(QRectF(s.x() - 40, G - 68, 72, 60), 20 * 16, 140 * 16);
    outlined(p, 0x1C2833);
    p.drawRoundedRect(QRectF(s.x() - 12, s.y(), 22, 5), 2, 2);
    p.drawRect(QRectF(s.x() - 14, s.y() - 20, 4, 22));
}

// The cab box shared by both of towerCrane's layers: 76 by 92, with the seat 62 below its top and
// 30 above its bottom. Example: s = (100, 120) gives the rectangle from (70, 58) to (146, 150).
QRectF craneCab(QPointF s) { return {s.x() - 30, s.y() - 62, 76, 92}; }

// A lattice girder from a to b, `depth` thick.
void lattice(QPainter& p, QPointF a, QPointF b, double depth, const QColor& c, double pen) {
    // n is the unit normal of a→b scaled by depth, so the second chord runs parallel, `depth`
    // away, and depth's sign picks the side. The bays are 1.2 depths long but never fewer than 2.
    // In each bay one diagonal goes to the far chord and a post comes back. Example: a vertical
    // 100 long with depth 18 gives int(100 / 21.6) = 4 bays of 25 each.
    const QPointF along = b - a;
    const double len = std::hypot(along.x(), along.y());
    const QPointF n(-along.y() / len * depth, along.x() / len * depth);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, pen * 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.drawLine(a + n, b + n);
    p.setPen(QPen(c, pen, Qt::SolidLine, Qt::RoundCap));
    const int bays = std::max(2, int(len / (std::abs(depth) * 1.2)));
    for (int i = 0; i < bays; ++i) {
        const QPointF p0 = a + along * (double(i) / bays), p1 = a + along * (double(i + 1) / bays);
        p.drawLine(p0, p1 + n);
        p.drawLine(p1 + n, p1);
    }
}

void towerCrane(QPainter& p, QPointF s, Layer layer) {
    const QRectF cab = craneCab(s);
    const QColor yellow = rgb(0xF2B705);
    if (layer == Layer::Back) {
        // The building going up at the right, the load coming down on it.
        outlined(p, 0xC3C8CC, 0.8);
        for (int f = 0; f < 2; ++f) p.drawRect(QRectF(185, G - 30 - f * 30, 120, 5));
        for (int k = 0; k < 4; ++k) p.drawRect(QRectF(190 + k * 32, G - 55, 6, 55));
        // The mast from the ground to the jib, right of the cab.
        const double mastL = cab.right() + 4, mastR = mastL + 18, jib = cab.top() - 14;
        lattice(p, QPointF(mastL, G), QPointF(mastL, jib), mastR - mastL, yellow, 1.2);
        // The jib to the right, the counter-jib and its weights to the left.
        lattice(p, QPointF(mastL, jib), QPointF(305, jib), -10, yellow, 1.0);
        lattice(p, QPointF(0, jib), QPointF(mastL, jib), -8, yellow, 1.0);
        outlined(p, 0x95A5A6);
        p.drawRect(QRectF(4, jib, 18, 14));
        // The trolley, the cable, the hook and the pallet of blocks on slings.
        const double tx = 240, load = 120;
        outlined(p, 0x2C3E50);
        p.drawRect(QRectF(tx - 8, jib, 16, 5));
        p.setPen(QPen(rgb(0x2C3E50), 1));
        p.drawLine(QPointF(tx, jib + 5), QPointF(tx, load - 22));
        outlined(p, 0xE67E22);
        p.drawRect(QRectF(tx - 5, load - 24, 10, 6));
        p.setPen(QPen(rgb(0x2C3E50), 1));
        p.drawLine(QPointF(tx, load - 18), QPointF(tx - 16, load));
        p.drawLine(QPointF(tx, load - 18), QPointF(tx + 16, load));
        outlined(p, 0xCA8A3C);
        p.drawRect(QRectF(tx - 20, load + 14, 40, 4));
        for (int i = 0; i < 3; ++i) {
            outlined(p, 0xBDC3C7, 0.8);
            p.drawRect(QRectF(tx - 19 + i * 13, load, 12, 14));
        }
        // The cab's body, its floor and the seat with its two joysticks.
        outlined(p, 0xF2B705, 1.2);
        // The cab's body, then its glass inset 4 on three sides and 6 at the bottom. Then a floor
        // panel from kSeatToFloor under the seat to the cab's bottom, and the seat, its back and
        // the two joystick levers at x − 12 and x + 30.
        p.drawRoundedRect(cab, 4, 4);
        outlined(p, 0xD6EAF8, 0.6);
        p.drawRect(cab.adjusted(4, 4, -4, -6));
        outlined(p, 0x566573);
        p.drawRect(QRectF(cab.left(), s.y() + kSeatToFloor, cab.width(), cab.bottom() - s.y() - kSeatToFloor));
        outlined(p, 0x1C2833);
        p.drawRoundedRect(QRectF(s.x() - 13, s.y(), 24, 5), 2, 2);
        p.drawRect(QRectF(s.x() - 15, s.y() - 26, 5, 28));
        for (const double dx : {-12.0, 30.0}) bar(p, QPointF(s.x() + dx, s.y() + 4), QPointF(s.x() + dx, s.y() - 10), 2, 0x1C2833);
    } else if (layer == Layer::Glass) {
        // The glass over the driver: a glint and the frame.
        p.setPen(Qt::NoPen);
        // The Glass layer is the last one draw() paints, after the worker's arms, so this faint
        // glint (alpha 55) and the cab's frame lie over the driver. The glint runs from near the
        // cab's top right down to 20 below the seat.
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawPolygon(QPolygonF({cab.topRight() + QPointF(-26, 4), cab.topRight() + QPointF(-14, 4),
                                 QPointF(cab.right() - 40, s.y() + 20), QPointF(cab.right() - 52, s.y() + 20)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgb(0xB7950B), 2.2));
        p.drawRoundedRect(cab, 4, 4);
        p.drawLine(QPointF(cab.left(), cab.top() + 4), QPointF(cab.right(), cab.top() + 4));
    }
}

// The cab is 96 by 110, placed around the seat s. Back paints the cab, the seat and the steering
// wheel behind the driver. Front is painted after the worker's body and before the held tools and
// the arms, and repaints the cab's lower part over the legs. Glass adds a glint over everything.
void lorry(QPainter& p, QPointF s, Layer layer) {
    // The cab round the driver: the side window shows the driver from the
    // waist up, the door hides the rest.
    const QRectF cab(s.x() - 40, s.y() - 70, 96, 110);
    const double floor = s.y() + kSeatToFloor;
    if (layer == Layer::Back) {
        outlined(p, 0xC0392B, 1.2);
        p.drawRoundedRect(cab, 8, 8);
        outlined(p, 0xD6EAF8, 0.6);
        // The window spans from 8 to 70 below the cab's top, that is from s.y() − 62 to s.y(). Its
        // sill therefore meets the seat's top, where the Front door begins.
        p.drawRect(QRectF(cab.left() + 6, cab.top() + 8, cab.width() - 14, 62));
        outlined(p, 0x1C2833);
        p.drawRoundedRect(QRectF(s.x() - 13, s.y(), 24, 5), 2, 2);
        p.drawRect(QRectF(s.x() - 15, s.y() - 30, 5, 32));
        // The steering column runs from below the seat's front up to x + 36. The wheel is drawn as
        // a 4 by 12 ellipse, seen edge-on.
        bar(p, QPointF(s.x() + 44, s.y() + 10), QPointF(s.x() + 36, s.y() - 22), 2.6, 0x1C2833);
        p.setPen(QPen(rgb(0x1C2833), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s.x() + 34, s.y() - 24), 4, 12);
    } else if (layer == Layer::Front) {
        // The door under the window and the steps, the wheels, the bumper.
        outlined(p, 0xC0392B, 1.2);
        // The door runs from the seat's top to the cab's bottom, 40 lower, so it hides everything
        // of the driver below the window. The step sits 8 under the footplate and the headlamp at
        // the cab's lower front. The wheel has radius 16, 10 right of the cab's centre.
        p.drawRect(QRectF(cab.left(), s.y() - 0, cab.width(), cab.bottom() - s.y()));
        p.setPen(QPen(rgb(0x922B21), 1));
        p.drawLine(QPointF(cab.left() + 6, s.y() + 6), QPointF(cab.right() - 8, s.y() + 6));
        outlined(p, 0x7F8C8D);
        p.drawRect(QRectF(cab.left() + 10, floor + 8, 22, 4));
        outlined(p, 0xF4D03F);
        p.drawRect(QRectF(cab.right() - 8, cab.bottom() - 26, 8, 10));
        wheel(p, QPointF(cab.center().x() + 10, G - 16), 16);
    } else if (layer == Layer::Glass) {
        // The glint spans the window's height, from 8 to 70 below the cab's top, at alpha 50, over
        // the driver and the arms.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawPolygon(QPolygonF({QPointF(cab.right() - 30, cab.top() + 8), QPointF(cab.right() - 18, cab.top() + 8),
                                 QPointF(cab.right() - 40, cab.top() + 70), QPointF(cab.right() - 52, cab.top() + 70)}));
    }
}

// The box is 162 wide and its right edge is 43 left of the seat (s.x() − 205 + 162). The coupling
// bar bridges the gap to the cab's left side at s.x() − 40. Both wheels sit under the box's left
// half.
void trailer(QPainter& p, QPointF s, Layer layer) {
    if (layer != Layer::Back) return;
    // Behind the cab (to the left): the box trailer and its wheels.
    const QRectF box(s.x() - 205, s.y() - 80, 162, 112);
    outlined(p, 0xECF0F1, 1.2);
    p.drawRect(box);
    p.setPen(QPen(rgb(0x2E86C1), 4));
    p.drawLine(QPointF(box.left() + 10, box.bottom() - 16), QPointF(box.right() - 10, box.bottom() - 16));
    for (const double x : {box.left() + 30, box.left() + 64}) wheel(p, QPointF(x, G - 16), 16);
    bar(p, QPointF(box.right(), box.bottom() - 4), QPointF(s.x() - 40, box.bottom() - 4), 4, 0x1C2833);
}

// The mast is 62 ahead of the seat, but the forks' y of 84 and the rails' tops at 50 and 44 are
// fixed in the frame. Both rails stop 14 above the ground.
void forklift(QPainter& p, QPointF s, Layer layer) {
    const double floor = s.y() + kSeatToFloor;
    const double mastX = s.x() + 62, forksY = 84;
    if (layer == Layer::Back) {
        // The mast ahead, the raised forks and the pallet of boxes on them.
        outlined(p, 0x566573);
        p.drawRect(QRectF(mastX, 50, 6, G - 50 - 14));
        p.drawRect(QRectF(mastX + 8, 44, 6, G - 44 - 14));
        outlined(p, 0x1C2833);
        p.drawRect(QRectF(mastX + 12, forksY - 22, 4, 26));
        p.drawRect(QRectF(mastX + 12, forksY, 44, 4));
        outlined(p, 0xCA8A3C);
        p.drawRect(QRectF(mastX + 16, forksY - 6, 42, 6));
        // There are 2 × 2 boxes, each 19 by 16, stacked on the pallet. Each box gets a vertical
        // tape line down its middle at 27.5 + 20i.
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k) {
                outlined(p, 0xD4A76A, 0.8);
                p.drawRect(QRectF(mastX + 18 + i * 20, forksY - 22 - k * 16, 19, 16));
                p.setPen(QPen(rgb(0xA0522D), 0.8));
                p.drawLine(QPointF(mastX + 27.5 + i * 20, forksY - 22 - k * 16), QPointF(mastX + 27.5 + i * 20, forksY - 14 - k * 16));
            }
        // The body: the counterweight behind, the seat, the guard's posts.
        outlined(p, 0xF39C12, 1.2);
        // The counterweight's back stands at x − 34 from 10 above the ground to 6 above the seat.
        // The outline then steps down under the seat to the seat's height, drops forward to the
        // footplate (floor) at x + 30, and runs along it to the mast.
        QPainterPath body;
        body.moveTo(s.x() - 34, G - 10);
        body.lineTo(s.x() - 34, s.y() - 6);
        body.lineTo(s.x() - 12, s.y() + 4);
        body.lineTo(s.x() + 16, s.y() + 4);
        body.lineTo(s.x() + 30, floor);
        body.lineTo(mastX, floor);
        body.lineTo(mastX, G - 10);
        body.closeSubpath();
        p.drawPath(body);
        outlined(p, 0x1C2833);
        p.drawRoundedRect(QRectF(s.x() - 13, s.y(), 24, 5), 2, 2);
        p.drawRect(QRectF(s.x() - 15, s.y() - 26, 5, 28));
        // The overhead guard is two posts, one behind the seat and one just behind the mast, both
        // rising to 76 above the seat, joined by a crossbar at that height.
        bar(p, QPointF(s.x() - 26, s.y() - 4), QPointF(s.x() - 22, s.y() - 76), 2.4, 0x1C2833);
        bar(p, QPointF(mastX - 6, floor), QPointF(mastX - 10, s.y() - 76), 2.4, 0x1C2833);
        bar(p, QPointF(s.x() - 24, s.y() - 76), QPointF(mastX - 8, s.y() - 76), 3, 0x1C2833);
        // The steering wheel and the lifting levers.
        bar(p, QPointF(s.x() + 40, floor), QPointF(s.x() + 32, s.y() - 24), 2.4, 0x1C2833);
        p.setPen(QPen(rgb(0x1C2833), 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s.x() + 30, s.y() - 26), 7, 2.6);
        // The two lifting levers are 4 apart and slope up and back towards the driver.
        for (int i = 0; i < 2; ++i) bar(p, QPointF(s.x() + 42 + i * 4, s.y() - 6), QPointF(s.x() + 20 + i * 4, s.y() - 18), 1.6, 0x34495E);
        // The rear wheel (radius 12) sits under the counterweight and the front wheel (radius 13)
        // just behind the mast. Both centres are one radius above G.
        wheel(p, QPointF(s.x() - 14, G - 12), 12);
        wheel(p, QPointF(mastX - 14, G - 13), 13);
    }
}

void bus(QPainter& p, QPointF s, Layer layer) {
    // The bus's front at the right; the driver by the windscreen.
    const QRectF body(s.x() - 160, s.y() - 78, 232, 126);
    if (layer == Layer::Back) {
        outlined(p, 0x2E86C1, 1.2);
        p.drawRoundedRect(body, 10, 10);
        // The passengers' windows, two of them with a passenger.
        for (int i = 0; i < 3; ++i) {
            outlined(p, 0xD6EAF8, 0.8);
            p.drawRect(QRectF(body.left() + 12 + i * 42, body.top() + 12, 36, 42));
        }
        // Passengers seated behind the windows.
        const quint32 tops[] = {0xE74C3C, 0x27AE60};
        const quint32 skins[] = {kLight, kDark};
        // The passengers sit with their base at body.top() + 70, 8 above the driver's seat, 84
        // apart, and are scaled to 0.8 as if further back. i picks each one's top, skin and hair.
        for (int i = 0; i < 2; ++i)
            person(p, rig::Posture::Seated, QPointF(body.left() + 30 + i * 84, body.top() + 70), 1, {.top = tops[i], .legs = 0x34495E},
                   {.hair = i ? rig::Hair::Short : rig::Hair::GreyBun, .skin = skins[i], .hairColour = 0x5D4037}, {}, {}, 0.8);
        outlined(p, 0xD6EAF8, 0.8);
        p.drawRect(QRectF(s.x() - 28, body.top() + 8, 96, 74));
        outlined(p, 0x1C2833);
        p.drawRoundedRect(QRectF(s.x() - 13, s.y(), 24, 5), 2, 2);
        p.drawRect(QRectF(s.x() - 15, s.y() - 30, 5, 32));
        bar(p, QPointF(s.x() + 44, s.y() + 8), QPointF(s.x() + 30, s.y() - 20), 2.6, 0x1C2833);
        p.setPen(QPen(rgb(0x1C2833), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s.x() + 28, s.y() - 22), 10, 3);
    } else if (layer == Layer::Front) {
        outlined(p, 0x2E86C1, 1.2);
        // The Front layer repaints the body from 2 above the seat to its bottom. Like the lorry's
        // door, this hides the driver's legs.
        p.drawRect(QRectF(body.left(), s.y() - 2, body.width(), body.bottom() - s.y() + 2));
        // The passengers' seats' backs over their legs, below the windows.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x2E86C1));
        // The band starts at body.top() + 56, 2 under the passenger windows (which end at top +
        // 54), and runs down to the seat. It is 130 wide, so it ends at body.left() + 132, which
        // is s.x() − 28, the windscreen's left edge. It hides the passengers' legs without
        // touching the driver's window.
        p.drawRect(QRectF(body.left() + 2, body.top() + 56, 130, s.y() - body.top() - 56));
        p.setPen(QPen(rgb(0xF4D03F), 4));
        // A stripe 10 under the seat, a wheel near the back and one under the driver, each with
        // radius 15 and touching the ground, and a headlamp at the front.
        p.drawLine(QPointF(body.left() + 4, s.y() + 10), QPointF(body.right() - 4, s.y() + 10));
        wheel(p, QPointF(body.left() + 40, G - 15), 15);
        wheel(p, QPointF(s.x() + 20, G - 15), 15);
        outlined(p, 0xF7DC6F);
        p.drawEllipse(QPointF(body.right() - 6, s.y() + 24), 4, 4);
    }
}

// Only the anchor's x is used. The pole runs from the ground to y 60 and the sign sits at y 44 to
// 64, both fixed in the frame.
void busStop(QPainter& p, QPointF at) {
    // A bus stop's pole and sign.
    bar(p, QPointF(at.x(), G), QPointF(at.x(), 60), 2.4, 0x7F8C8D);
    outlined(p, 0x1F618D);
    p.drawRoundedRect(QRectF(at.x() - 14, 44, 28, 20), 3, 3);
    p.setPen(rgb(0xFDFEFE));
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 8, QFont::Bold));
    p.drawText(QRectF(at.x() - 14, 44, 28, 20), Qt::AlignCenter, QStringLiteral("BUS"));
}

// --- Farming and gardens ----------------------------------------------

void hedge(QPainter& p, QPointF at) {
    // Clipped flat where the shears have been, still shaggy further on.
    outlined(p, 0x2E7D32, 1);
    // The top is flat at y 96 for 60 from the anchor. After that, 8 bumps 12 wide each have their
    // control points alternating at y 80 and 86. Example: the first bump runs from x + 60 to x +
    // 72 with its control at (x + 66, 80). The edge then runs to (305, G).
    QPainterPath h;
    h.moveTo(at.x(), G);
    h.lineTo(at.x(), 96);
    h.lineTo(at.x() + 60, 96);
    for (int i = 0; i < 8; ++i) h.quadTo(QPointF(at.x() + 66 + i * 12, 80 + (i % 2) * 6), QPointF(at.x() + 72 + i * 12, 92));
    h.lineTo(305, G);
    h.closeSubpath();
    p.drawPath(h);
    // The clippings on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x58D68D));
    // Eight flecks 6 apart, starting 14 left of the hedge, lie from 3 to 5 below the ground line
    // as i % 3 changes.
    for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(at.x() - 14 + i * 6, G + 3 + (i % 3)), 3, 1.6);
}

// The wheel (radius 8) at the front right is painted first, under the tray. The tray's rim is 30
// above the ground. The leg, the handle sloping back to x − 40 and the heaped load go over it.
void wheelbarrow(QPainter& p, QPointF at) {
    wheel(p, QPointF(at.x() + 22, G - 8), 8);
    outlined(p, 0x27AE60);
    p.drawPolygon(QPolygonF({QPointF(at.x() - 22, G - 30), QPointF(at.x() + 26, G - 30), QPointF(at.x() + 16, G - 12),
                             QPointF(at.x() - 12, G - 12)}));
    bar(p, QPointF(at.x() - 12, G - 12), QPointF(at.x() - 16, G), 2, 0x1C2833);
    bar(p, QPointF(at.x() - 22, G - 30), QPointF(at.x() - 40, G - 36), 2.4, 0x873600);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x58D68D));
    p.drawEllipse(QRectF(at.x() - 20, G - 38, 44, 14));
}

// Every height is measured from G: a trough 30 tall on two 4-high feet, and the hay as the upper
// half of a 48 by 26 box rising above the trough's rim.
void hayRack(QPainter& p, QPointF at) {
    // The feeding trough the cow eats from, hay in it.
    outlined(p, 0x8D6E63);
    p.drawRect(QRectF(at.x() - 24, G - 34, 48, 30));
    p.drawRect(QRectF(at.x() - 22, G - 4, 4, 4));
    p.drawRect(QRectF(at.x() + 18, G - 4, 4, 4));
    outlined(p, 0xF4D03F, 0.8);
    p.drawChord(QRectF(at.x() - 24, G - 46, 48, 26), 0, 180 * 16);
}

void cow(QPainter& p, QPointF at) {
    // The cow turned to the trough (the emoji faces the other way).
    p.save();
    p.translate(at.x(), 0);
    p.scale(-1, 1);
    emojiAt(p, "1f404", QPointF(0, G + 2), 90);
    p.restore();
}

void flowerBuckets(QPainter& p, QPointF at) {
    const char* flowers[] = {"1f337", "1f33b", "1f339"};
    // The three buckets are 26 apart, centred on the anchor. The flowers of each bucket are drawn
    // before it so the bucket, whose top is 24 above the ground, covers their stems.
    for (int i = 0; i < 3; ++i) {
        const double x = at.x() - 26 + i * 26;
        for (int k = 0; k < 3; ++k) emojiAt(p, flowers[i], QPointF(x - 5 + k * 5, G - 22 - (k % 2) * 4), 16);
        outlined(p, 0x7F8C8D);
        p.drawPolygon(QPolygonF({QPointF(x - 11, G - 24), QPointF(x + 11, G - 24), QPointF(x + 8, G), QPointF(x - 8, G)}));
    }
}

void flowerCounter(QPainter& p, QPointF at) {
    // The counter: the paper roll, the ribbon, the bouquets being made.
    outlined(p, 0x58D68D);
    // The counter's body runs from y 120 to the ground, 160 wide starting 70 left of the anchor.
    // Its top board at y 115 overhangs by 4 on each side. The paper roll lies on it at y 101.
    p.drawRect(QRectF(at.x() - 70, 120, 160, G - 120));
    outlined(p, 0xA9DFBF);
    p.drawRect(QRectF(at.x() - 74, 115, 168, 6));
    outlined(p, 0xF9E79F);
    p.drawRoundedRect(QRectF(at.x() - 10, 101, 40, 14), 6, 6);
    emojiAt(p, "1f490", QPointF(at.x() + 60, 116), 30);
    emojiAt(p, "1f338", QPointF(at.x() - 40, 116), 16);
}

void lettuceRows(QPainter& p, QPointF at) {
    // Six lettuces 26 apart alternate between 8 and 16 below the ground line, as rows in the
    // field's foreground.
    for (int i = 0; i < 6; ++i) emojiAt(p, "1f96c", QPointF(at.x() - 20 + i * 26, G + 8 + (i % 2) * 8), 20);
}

void crate(QPainter& p, QPointF at) {
    // The lettuces come first so the crate's 16-tall front covers their lower part.
    for (int i = 0; i < 3; ++i) emojiAt(p, "1f96c", QPointF(at.x() - 12 + i * 12, G - 14), 16);
    outlined(p, 0xCA8A3C);
    p.drawRect(QRectF(at.x() - 20, G - 16, 40, 16));
    p.setPen(QPen(rgb(0x9C640C), 1));
    p.drawLine(QPointF(at.x() - 20, G - 8), QPointF(at.x() + 20, G - 8));
}

void treeTrunk(QPainter& p, QPointF at) {
    // A tall trunk going out of the picture, the felling notch cut in it.
    outlined(p, 0x6E4B2A);
    QPainterPath t;
    t.moveTo(at.x() - 14, G);
    t.lineTo(at.x() - 11, -40);
    t.lineTo(at.x() + 11, -40);
    t.lineTo(at.x() + 15, G);
    t.closeSubpath();
    p.drawPath(t);
    outlined(p, 0xE0B870);
    p.drawPolygon(QPolygonF({QPointF(at.x() - 13, 120), QPointF(at.x() + 2, 126), QPointF(at.x() - 13, 132)}));
    p.setPen(QPen(rgb(0x4A3219), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(at.x() - 4 + i * 4, 20 + i * 30), QPointF(at.x() - 4 + i * 4, 40 + i * 30));
}

void logPile(QPainter& p, QPointF at) {
    // The rows hold 3, 2 and 1 logs. Each row moves 10 right and 17 up, so its logs sit in the
    // gaps of the row below. Example: row 0 is centred at x − 20, x and x + 20, row 1 at x − 10
    // and x + 10, row 2 at x.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            const QPointF c(at.x() - 20 + row * 10 + k * 20, G - 9 - row * 17);
            outlined(p, 0x8B5A2B);
            p.drawEllipse(c, 10, 9);
            outlined(p, 0xE0B870, 0.6);
            p.drawEllipse(c, 6, 5);
        }
}

// --- Building --------------------------------------------------------

void brickWall(QPainter& p, QPointF at) {
    // Built up in steps to the course being laid.
    p.setPen(QPen(rgb(0xE8E0D0), 1.2));
    // Bricks are 20 by 9. Rows 0 to 5 have 7 bricks, and row 6, the course being laid, has 3. Odd
    // rows shift half a brick right. The test x + bw > 305 + bw is the same as x > 305, so bricks
    // that would start past x 305 are skipped.
    const double bw = 20, bh = 9;
    for (int row = 0; row < 7; ++row) {
        const int n = row < 6 ? 7 : 3;
        for (int k = 0; k < n; ++k) {
            const double x = at.x() + (row % 2 ? bw / 2 : 0) + k * bw;
            if (x + bw > 305 + bw) continue;
            p.setBrush(rgb((row + k) % 3 ? 0xC4603F : 0xB5523B));
            p.drawRect(QRectF(x, G - (row + 1) * bh, bw, bh));
        }
    }
    // The mortar spread on the top course, ahead of the brick.
    outlined(p, 0xBDC3C7, 0.6);
    // The top course (row 6, unshifted) holds 3 bricks, so it spans at.x() to at.x() + 60, and
    // this 60-wide strip sits on it at G − 63 − 2.
    p.drawRect(QRectF(at.x(), G - 7 * bh - 2, 60, 2.5));
}

void mortarTub(QPainter& p, QPointF at) {
    outlined(p, 0x1C2833);
    // The tub is a trapezoid 18 tall standing on the ground. The ellipse across its top is the
    // mortar's surface. Three bricks are stacked 8 apart just right of it.
    p.drawPolygon(QPolygonF({QPointF(at.x() - 22, G - 18), QPointF(at.x() + 22, G - 18), QPointF(at.x() + 18, G), QPointF(at.x() - 18, G)}));
    outlined(p, 0xBDC3C7, 0.6);
    p.drawEllipse(QRectF(at.x() - 20, G - 21, 40, 6));
    for (int i = 0; i < 3; ++i) {
        outlined(p, 0xC4603F, 0.8);
        p.drawRect(QRectF(at.x() + 28, G - 8 - i * 8, 20, 8));
    }
}

void roofTruss(QPainter& p, QPointF at) {
    // Two roof trusses on top of the walls, bare wood.
    outlined(p, 0xE5E7E9);
    // The wall block is 180 wide, from the anchor's y down to the ground. Two trusses, the second
    // 10 to the right, each have rafters from the ends to an apex 95 up, a tie beam, a king post,
    // and a strut from the left rafter's midpoint to the post's foot. Example: the midpoint of (x
    // − 60, y) and (x + 30, y − 95) is (x − 15, y − 47.5).
    p.drawRect(QRectF(at.x() - 60, at.y(), 180, G - at.y()));
    for (int i = 0; i < 2; ++i) {
        const double dx = i * 10;
        const QPointF l(at.x() - 60 + dx, at.y()), r(at.x() + 120 + dx, at.y()), top(at.x() + 30 + dx, at.y() - 95);
        bar(p, l, top, 4, i ? 0xB9770E : 0xD4A76A);
        bar(p, r, top, 4, i ? 0xB9770E : 0xD4A76A);
        bar(p, l, r, 4, 0xD4A76A);
        bar(p, QPointF(at.x() + 30 + dx, at.y()), top, 3, 0xD4A76A);
        bar(p, QPointF(at.x() - 15 + dx, at.y() - 47), QPointF(at.x() + 30 + dx, at.y()), 2.5, 0xD4A76A);
    }
}

void stoneBlock(QPainter& p, QPointF at) {
    // On its banker: the block, the moulding carved along its face.
    outlined(p, 0x8D6E63);
    // The banker runs from y 150 to the ground. The 84 by 55 block sits on it from y 95 to y 150,
    // its top 12 a lighter band. Four arcs 20 apart and a line at y 132 make the moulding.
    p.drawRect(QRectF(at.x() - 45, 150, 90, G - 150));
    outlined(p, 0xEDE0C8);
    p.drawRect(QRectF(at.x() - 42, 95, 84, 55));
    outlined(p, 0xD7C6A5);
    p.drawRect(QRectF(at.x() - 42, 95, 84, 12));
    p.setPen(QPen(rgb(0xB8A27A), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) p.drawArc(QRectF(at.x() - 38 + i * 20, 110, 16, 16), 0, 180 * 16);
    p.drawLine(QPointF(at.x() - 42, 132), QPointF(at.x() + 42, 132));
}

void stoneChips(QPainter& p, QPointF at) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xEDE0C8));
    // Nine triangles 5 apart lie on and just below the ground line, their heights varying with i %
    // 3 and i % 2.
    for (int i = 0; i < 9; ++i)
        p.drawPolygon(QPolygonF({QPointF(at.x() + i * 5, G + 4 + (i % 3) * 2), QPointF(at.x() + i * 5 + 3, G + 2),
                                 QPointF(at.x() + i * 5 + 4, G + 6 + (i % 2))}));
}

void building(QPainter& p, QPointF at) {
    // A concrete frame two floors high, the third floor's columns.
    outlined(p, 0xC8CCCF, 0.8);
    // The two slabs are 6 thick, at 39 and 78 above the ground. The four columns, 50 apart, rise
    // 100 from the ground. A 40 by 14 block sits 92 above the ground on the right.
    for (int f = 1; f <= 2; ++f) p.drawRect(QRectF(at.x() - 75, G - f * 39, 165, 6));
    for (int k = 0; k < 4; ++k) p.drawRect(QRectF(at.x() - 72 + k * 50, G - 100, 7, 100));
    outlined(p, 0xB9770E);
    p.drawRect(QRectF(at.x() + 30, G - 92, 40, 14));
}

void siteWorker(QPainter& p, QPointF at) {
    // A mason on the first floor, at work with a trowel.
    person(p, rig::Posture::Standing, at, -1, {.top = 0x2E86C1, .legs = 0x566573, .over = rig::Over::HiVis,
           .overColour = 0xF39C12, .hat = rig::Hat::Helmet, .hatColour = 0xF4D03F},
           {.hair = rig::Hair::Short, .skin = kDark, .hairColour = 0x1C2833}, at + QPointF(-30, -38), at + QPointF(-10, -30),
           0.7);
}

// --- Building services ------------------------------------------------

void switchboard(QPainter& p, QPointF at) {
    // On the wall: the box, its door open, rows of breakers, wires out.
    const QRectF box(at.x() - 20, at.y(), 60, 80);
    // The open door is a parallelogram hinged on the box's right side, reaching 22 out and
    // narrowing by 8 at the top and bottom to look turned. It is drawn before the box so the box
    // covers its hinge edge.
    outlined(p, 0x909497);
    p.drawPolygon(QPolygonF({box.topRight(), box.topRight() + QPointF(22, 8), box.bottomRight() + QPointF(22, -8), box.bottomRight()}));
    outlined(p, 0xEEF1F3, 1.2);
    p.drawRect(box);
    // There are 3 rows of 5 breakers, 10 apart across and 22 apart down. Each toggle's fill
    // follows (row + k) % 3, so every third one stands out. Two wires run from the box's bottom to
    // the ground at +10 and +18.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 5; ++k) {
            const QRectF b(box.left() + 6 + k * 10, box.top() + 8 + row * 22, 8, 14);
            outlined(p, 0xFDFEFE, 0.6);
            p.drawRect(b);
            p.setPen(Qt::NoPen);
            p.setBrush(rgb((row + k) % 3 ? 0x2C3E50 : 0xE74C3C));
            p.drawRect(QRectF(b.center().x() - 1.5, b.top() + 2, 3, 5));
        }
    p.setPen(QPen(rgb(0x2E86C1), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(box.left() + 10, box.bottom()), QPointF(box.left() + 10, G));
    p.setPen(QPen(rgb(0xA04000), 1.6));
    p.drawLine(QPointF(box.left() + 18, box.bottom()), QPointF(box.left() + 18, G));
}

void toolbox(QPainter& p, QPointF at) {
    // The body is 36 by 16 on the ground. The handle is the upper half of a 16 by 14 ellipse,
    // drawn with the brush cleared so it stays open. A 4-high band marks the lid.
    outlined(p, 0xC0392B);
    p.drawRect(QRectF(at.x() - 18, G - 16, 36, 16));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at.x() - 8, G - 24, 16, 14), 0, 180 * 16);
    outlined(p, 0x922B21, 0.6);
    p.drawRect(QRectF(at.x() - 18, G - 16, 36, 4));
}

void washbasin(QPainter& p, QPointF at) {
    // The basin on the wall, its tap, the pipe and the trap under it.
    outlined(p, 0xFDFEFE, 1.2);
    // The heights are fixed: the basin at y 100 to 120, the tap above it, the drain from 120 down
    // to 142. The trap is the lower half of a 20 by 18 box, then the pipe climbs at x + 10 to y
    // 130 and runs 50 across to the wall.
    p.drawRoundedRect(QRectF(at.x() - 40, 100, 80, 20), 6, 6);
    outlined(p, 0xBDC3C7);
    p.drawRect(QRectF(at.x() - 3, 88, 6, 12));
    p.drawRect(QRectF(at.x() - 3, 88, 12, 4));
    bar(p, QPointF(at.x(), 120), QPointF(at.x(), 142), 4, 0xB3B6B7);
    p.setPen(QPen(rgb(0x95A5A6), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at.x() - 10, 132, 20, 18), 180 * 16, 180 * 16);
    bar(p, QPointF(at.x() + 10, 140), QPointF(at.x() + 10, 130), 4, 0xB3B6B7);
    bar(p, QPointF(at.x() + 10, 130), QPointF(at.x() + 60, 130), 4, 0xB3B6B7);
    emojiAt(p, "1f9fd", QPointF(at.x() + 30, 100), 12);
}

void halfPaintedWall(QPainter& p, QPointF at) {
    // Fresh colour from the corner to the roller's last stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x48C9B0));
    QPainterPath fresh;
    // The fresh area runs along the top from x − 20 to 305, down the right side to the ground, and
    // back to x + 20. It then climbs a ragged edge of 13 points alternating between x and x + 4,
    // from G up to y 30 in 12 equal steps. Example: i = 6 lands at (x, G − (G − 30) / 2). It
    // closes by x − 2 back to the top.
    fresh.moveTo(at.x() - 20, -40);
    fresh.lineTo(305, -40);
    fresh.lineTo(305, G);
    fresh.lineTo(at.x() + 20, G);
    for (int i = 0; i <= 12; ++i) fresh.lineTo(at.x() + (i % 2 ? 4.0 : 0.0), G - (G - 30) * i / 12.0);
    fresh.lineTo(at.x() - 2, 30);
    fresh.lineTo(at.x() - 2, -40);
    fresh.closeSubpath();
    p.drawPath(fresh);
    // The dust sheet on the floor.
    p.setBrush(rgb(0xE5E7E9));
    // The sheet lies from 2 below the ground line to y 217 and widens towards the bottom left,
    // from x − 20 to x − 40.
    p.drawPolygon(QPolygonF({QPointF(at.x() - 20, G + 2), QPointF(305, G + 2), QPointF(305, 217), QPointF(at.x() - 40, 217)}));
}

void paintTray(QPainter& p, QPointF at) {
    outlined(p, 0x95A5A6);
    // The tray sits from 2 above to 8 below the ground line, with a 4-high paint layer inside. A
    // 22 by 24 tin stands beside it with a 6-high paint band across its top.
    p.drawPolygon(QPolygonF({QPointF(at.x() - 20, G - 2), QPointF(at.x() + 20, G - 2), QPointF(at.x() + 16, G + 8), QPointF(at.x() - 16, G + 8)}));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x48C9B0));
    p.drawRect(QRectF(at.x() - 16, G - 1, 30, 4));
    outlined(p, 0xD5D8DC);
    p.drawRect(QRectF(at.x() + 26, G - 16, 22, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x48C9B0));
    p.drawRect(QRectF(at.x() + 26, G - 16, 22, 6));
}

void tiledFloor(QPainter& p, QPointF at) {
    // The floor seen from above at a slant: laid tiles from the far wall
    // to the one being placed, bare screed with its adhesive in front.
    const double rows = 4, rh = (217 - G) / rows;
    for (int r = 0; r < rows; ++r) {
        const double y = G + r * rh;
        for (int k = 0; k < 12; ++k) {
            const double x = at.x() - 12 + k * 16 + r * 4;
            if (x > 305) break;
            outlined(p, (r + k) % 2 ? 0x5DADE2 : 0xAED6F1, 0.8);
            p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 16, y), QPointF(x + 20, y + rh), QPointF(x + 4, y + rh)}));
        }
    }
    // The adhesive combed on the screed where the next tile goes.
    p.setPen(QPen(rgb(0xB2BABB), 1));
    // Four slanted strokes 3 apart, from 2 below the ground line to y 217, lie 28 to 40 left of
    // the first tiles' start.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(at.x() - 40 + i * 3, G + 2), QPointF(at.x() - 30 + i * 3, 217));
    // The tile cutter's spacers and the notched trowel on the floor.
    outlined(p, 0x909497);
    p.drawRect(QRectF(at.x() - 70, G + 14, 20, 5));
}

void tileStack(QPainter& p, QPointF at) {
    // Five 32 by 4 tiles are stacked from the ground up to 20 above it, with a box 18 by 14 beside
    // them at x + 22.
    for (int i = 0; i < 5; ++i) {
        outlined(p, 0x5DADE2, 0.8);
        p.drawRect(QRectF(at.x() - 16, G - 5 - i * 4, 32, 4));
    }
    outlined(p, 0x7F8C8D);
    p.drawRect(QRectF(at.x() + 22, G - 14, 18, 14));
}

void trestles(QPainter& p, QPointF at) {
    // There is one trestle at −45 and one at +40. Each has two legs splaying from ±8 at the ground
    // to an apex at y 148, capped by a 20-wide block at 146 to 150.
    for (const double dx : {-45.0, 40.0}) {
        bar(p, QPointF(at.x() + dx - 8, G), QPointF(at.x() + dx, 148), 2.4, 0x873600);
        bar(p, QPointF(at.x() + dx + 8, G), QPointF(at.x() + dx, 148), 2.4, 0x873600);
        outlined(p, 0xA04000);
        p.drawRect(QRectF(at.x() + dx - 10, 146, 20, 4));
    }
    // The plank across them, the cut begun at its end; the sawdust under it.
    outlined(p, 0xE0B870);
    // The 140-long plank lies at y 138 to 146, resting on the caps. The saw cut is a 5-deep line
    // at x − 50, and the sawdust is an ellipse on the ground below it.
    p.drawRect(QRectF(at.x() - 72, 138, 140, 8));
    p.setPen(QPen(rgb(0x9C640C), 1));
    p.drawLine(QPointF(at.x() - 50, 138), QPointF(at.x() - 50, 143));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xF5CBA7));
    p.drawEllipse(QRectF(at.x() - 64, G - 3, 24, 5));
}

void doorFrames(QPainter& p, QPointF at) {
    for (int i = 0; i < 2; ++i) {
        outlined(p, i ? 0xCA8A3C : 0xDC7633);
        // The second frame is 12 right of the first and its top 6 lower. Each gets a filled body
        // and then, with the brush cleared, an outlined 20 by 40 inner panel.
        p.drawRect(QRectF(at.x() - 22 + i * 12, 70 + i * 6, 30, G - 70 - i * 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(at.x() - 17 + i * 12, 76 + i * 6, 20, 40));
    }
}

void boiler(QPainter& p, QPointF at) {
    // On the wall: the boiler, its flame window and gauge; the pipes down
    // to the floor and across to a radiator.
    const QRectF box(at.x() - 25, at.y(), 50, 70);
    // The pipes are painted before the boiler so its body covers their tops. Three pipes 15 apart
    // drop 30 below the box. From the last one, at left + 40, a pipe runs across to x 290 at that
    // depth.
    for (int i = 0; i < 3; ++i) bar(p, QPointF(box.left() + 10 + i * 15, box.bottom()), QPointF(box.left() + 10 + i * 15, box.bottom() + 30), 3.2, 0xD68910);
    bar(p, QPointF(box.left() + 40, box.bottom() + 30), QPointF(290, box.bottom() + 30), 3.2, 0xD68910);
    outlined(p, 0xFDFEFE, 1.2);
    p.drawRoundedRect(box, 4, 4);
    outlined(p, 0x1C2833);
    // The flame window is 30 by 16 near the top. The gauge is a circle of radius 7, 45 below the
    // top, with its needle pointing up and right.
    p.drawRect(QRectF(box.left() + 10, box.top() + 12, 30, 16));
    emojiAt(p, "1f525", QPointF(box.center().x(), box.top() + 28), 14);
    outlined(p, 0xFDFEFE, 0.8);
    p.drawEllipse(QPointF(box.center().x(), box.top() + 45), 7, 7);
    p.setPen(QPen(rgb(0xC0392B), 1.2));
    p.drawLine(QPointF(box.center().x(), box.top() + 45), QPointF(box.center().x() + 4, box.top() + 41));
    // The radiator it heats, on the wall further on.
    for (int i = 0; i < 5; ++i) {
        // Five fins 11 apart from x 240 run from 8 above the boiler's bottom to bottom + 30, the
        // height of the pipe across.
        outlined(p, 0xF4F6F7, 0.8);
        p.drawRoundedRect(QRectF(240 + i * 11, box.bottom() - 8, 10, 38), 3, 3);
    }
}

// --- Machines and benches ----------------------------------------------

void partsBin(QPainter& p, QPointF at) {
    // A bin of the moulded buckets, heaped above its rim.
    const quint32 c[] = {0xE74C3C, 0x3498DB, 0xF1C40F, 0x27AE60, 0x9B59B6};
    // The five buckets are drawn before the bin so the bin's front, 24 tall, covers their lower
    // part. Their tops alternate between 30 and 34 above the ground, and each takes its fill from
    // c.
    for (int i = 0; i < 5; ++i) {
        outlined(p, c[i], 0.8);
        p.drawPolygon(QPolygonF({QPointF(at.x() - 24 + i * 10, G - 30 - (i % 2) * 4), QPointF(at.x() - 14 + i * 10, G - 30 - (i % 2) * 4),
                                 QPointF(at.x() - 16 + i * 10, G - 20), QPointF(at.x() - 22 + i * 10, G - 20)}));
    }
    outlined(p, 0x5D6D7E);
    p.drawRect(QRectF(at.x() - 28, G - 24, 56, 24));
}

void paperStack(QPainter& p, QPointF at) {
    // Printed sheets stacked on a pallet.
    outlined(p, 0xCA8A3C);
    // The pallet is 6 thick. The sheets rise 24 above it, with a line every 3 from G − 27 while
    // above G − 6, which makes 7 lines.
    p.drawRect(QRectF(at.x() - 24, G - 6, 48, 6));
    outlined(p, 0xFDFEFE, 0.8);
    p.drawRect(QRectF(at.x() - 22, G - 30, 44, 24));
    p.setPen(QPen(rgb(0xD5D8DC), 0.6));
    for (double y = G - 27; y < G - 6; y += 3) p.drawLine(QPointF(at.x() - 22, y), QPointF(at.x() + 22, y));
}

void latheWheel(QPainter& p, QPointF at) {
    // The carriage's hand wheel on the front of the lathe, where the
    // turner's hand is: its rim, spokes and knob.
    const QPointF c(at.x() - 42, 140);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0x1C2833), 4.2));
    p.drawEllipse(c, 10, 10);
    p.setPen(QPen(rgb(0xB3B6B7), 2.6));
    p.drawEllipse(c, 10, 10);
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * 3.14159265358979323846 / 3;
        bar(p, c, c + QPointF(std::cos(a), std::sin(a)) * 9, 1.6, 0xB3B6B7);
    }
    outlined(p, 0xE74C3C);
    p.drawEllipse(c, 2.5, 2.5);
}

void chestOfDrawers(QPainter& p, QPointF at) {
    // A chest of drawers: varnished and glossy on the left, bare wood on
    // the right where the brush has not been yet.
    const QRectF body(at.x() - 45, 108, 90, G - 108);
    outlined(p, 0xE0B870, 1.2);
    p.drawRect(body);
    p.save();
    // The body is first painted in its bare colour. It is then painted again in the varnish
    // colour, clipped to its left 52 units, so only that strip looks varnished. restore drops the
    // clip before the drawers are outlined across the whole chest.
    p.setClipRect(QRectF(body.left(), 0, 52, 217));
    outlined(p, 0x9C5518, 1.2);
    p.drawRect(body);
    p.restore();
    p.setPen(QPen(QColor(0x6E, 0x2C, 0x00, 160), 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const QRectF d(body.left() + 6, body.top() + 8 + i * 22, body.width() - 12, 18);
        p.drawRect(d);
        outlined(p, 0x6E2C00, 0.6);
        p.drawEllipse(d.center(), 2.5, 2.5);
        // outlined changed the pen and brush for the knob, so they are reset before the next
        // drawer outline, which must stay unfilled.
        p.setPen(QPen(QColor(0x6E, 0x2C, 0x00, 160), 1));
        p.setBrush(Qt::NoBrush);
    }
    // The two highlight strokes at alpha 150 lie inside the varnished strip, which runs 52 from
    // the body's left: from +6 to +40 and from +10 to +30.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.drawLine(QPointF(body.left() + 6, body.top() + 4), QPointF(body.left() + 40, body.top() + 4));
    p.drawLine(QPointF(body.left() + 10, body.top() + 36), QPointF(body.left() + 30, body.top() + 36));
}

void varnishTin(QPainter& p, QPointF at) {
    outlined(p, 0xB3B6B7);
    // The tin is 20 by 18 on the ground, with an 8-tall band round its middle.
    p.drawRect(QRectF(at.x() - 10, G - 18, 20, 18));
    outlined(p, 0x9C5518, 0.8);
    p.drawRect(QRectF(at.x() - 10, G - 13, 20, 8));
}

void controlDesk(QPainter& p, QPointF at) {
    // The line's control desk: its pedestal, the sloping panel, the buttons
    // and the screen the operator watches.
    outlined(p, 0x5D6D7E);
    // The pedestal runs from y 118 to the ground. The panel slopes from y 120 at the front up to
    // 96 to 100 at the back. Three buttons are 10 apart at y 110. The screen sits on a short stand
    // from y 76 to 94, with a two-segment trace.
    p.drawRect(QRectF(at.x() - 12, 118, 24, G - 118));
    outlined(p, 0x85929E);
    p.drawPolygon(QPolygonF({QPointF(at.x() - 22, 120), QPointF(at.x() + 20, 120), QPointF(at.x() + 16, 100), QPointF(at.x() - 18, 96)}));
    const quint32 buttons[] = {0x27AE60, 0xF1C40F, 0xE74C3C};
    for (int i = 0; i < 3; ++i) {
        outlined(p, buttons[i], 0.6);
        p.drawEllipse(QPointF(at.x() - 10 + i * 10, 110), 3, 2);
    }
    outlined(p, 0x1C2833);
    p.drawRect(QRectF(at.x() - 14, 76, 28, 18));
    p.setPen(QPen(rgb(0x2ECC71), 1));
    p.drawLine(QPointF(at.x() - 10, 88), QPointF(at.x() - 2, 82));
    p.drawLine(QPointF(at.x() - 2, 82), QPointF(at.x() + 10, 86));
    bar(p, QPointF(at.x(), 94), QPointF(at.x(), 98), 2, 0x1C2833);
}

void jewellerBench(QPainter& p, QPointF at) {
    // The bench with its cut-out, the ring on its pin, the lamp standing on it.
    table(p, at.x() - 35, at.x() + 55, 124, 0x8D6E63, 0x5D4037, 8);
    outlined(p, 0x6D4C41);
    p.drawRect(QRectF(at.x() - 20, 132, 30, 4));
    bar(p, QPointF(at.x() - 14, 124), QPointF(at.x() - 14, 118), 3, 0x5D4037);
    outlined(p, 0xF4D03F, 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0xD4AC0D), 2));
    p.drawEllipse(QPointF(at.x() - 14, 114), 4, 3);
    // The lamp's post rises from the bench to y 70, its arm reaches to (x + 20, 82) and the shade
    // is a half chord. The translucent quadrilateral (alpha 90) is the light falling from the
    // shade's mouth onto the bench top at y 124.
    bar(p, QPointF(at.x() + 45, 124), QPointF(at.x() + 45, 70), 2, 0x1C2833);
    bar(p, QPointF(at.x() + 45, 70), QPointF(at.x() + 20, 82), 2, 0x1C2833);
    outlined(p, 0x1C2833);
    p.drawChord(QRectF(at.x() + 8, 78, 24, 16), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200, 90));
    p.drawPolygon(QPolygonF({QPointF(at.x() + 10, 86), QPointF(at.x() + 30, 86), QPointF(at.x() + 10, 124), QPointF(at.x() - 30, 124)}));
}

void ringBoard(QPainter& p, QPointF at) {
    // The shop's display on the wall: rings and a necklace.
    outlined(p, 0x1C2833);
    // The board is 80 by 60 and hangs from the anchor's y. The two emoji sit 26 down, and the
    // necklace is the arc from 200° to 340°, sagging below them.
    p.drawRect(QRectF(at.x() - 40, at.y(), 80, 60));
    emojiAt(p, "1f48d", QPointF(at.x() - 20, at.y() + 26), 18);
    emojiAt(p, "1f48e", QPointF(at.x() + 20, at.y() + 26), 18);
    p.setPen(QPen(rgb(0xF4D03F), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at.x() - 25, at.y() + 22, 50, 30), 200 * 16, 140 * 16);
}

void sewingTable(QPainter& p, QPointF at) {
    // The top is at y 128, 5 thick. The machine's box runs from y 70 down to 132, so its base
    // overlaps the top.
    table(p, at.x() - 40, at.x() + 60, 128, 0xDC7633, 0x784212);
    sewingMachine(p, QRectF(at.x() - 30, 70, 80, 62));
}

void mannequin(QPainter& p, QPointF at) {
    // A dressmaker's dummy wearing the dress being made.
    bar(p, QPointF(at.x(), G), QPointF(at.x(), 150), 2, 0x1C2833);
    bar(p, QPointF(at.x() - 12, G), QPointF(at.x() + 12, G), 2, 0x1C2833);
    outlined(p, 0xAF7AC5);
    QPainterPath d;
    d.moveTo(at.x() - 12, 70);
    d.lineTo(at.x() + 12, 70);
    d.lineTo(at.x() + 8, 100);
    d.lineTo(at.x() + 24, 152);
    d.lineTo(at.x() - 24, 152);
    d.lineTo(at.x() - 8, 100);
    d.closeSubpath();
    p.drawPath(d);
    outlined(p, 0xD5D8DC);
    p.drawEllipse(QPointF(at.x(), 64), 5, 7);
}

void potteryWheel(QPainter& p, QPointF at) {
    // The wheel's table at knee height, its turning head and the pot
    // rising between the hands.
    outlined(p, 0x7F8C8D);
    // The base runs from y 152 to the ground, the table from 146 to 154 and the wheel's head from
    // 140 to 148. The pot rises from 144 to a 14-wide lip at 118, its bulge made of two mirrored
    // cubics. Its three throwing lines are 5 apart from y 126.
    p.drawRect(QRectF(at.x() - 28, 152, 56, G - 152));
    outlined(p, 0x5D6D7E);
    p.drawRoundedRect(QRectF(at.x() - 34, 146, 68, 8), 3, 3);
    outlined(p, 0xAAB7B8);
    p.drawEllipse(QRectF(at.x() - 16, 140, 32, 8));
    outlined(p, 0xB9770E);
    QPainterPath pot;
    pot.moveTo(at.x() - 12, 144);
    pot.cubicTo(QPointF(at.x() - 18, 132), QPointF(at.x() - 6, 128), QPointF(at.x() - 7, 118));
    pot.lineTo(at.x() + 7, 118);
    pot.cubicTo(QPointF(at.x() + 6, 128), QPointF(at.x() + 18, 132), QPointF(at.x() + 12, 144));
    pot.closeSubpath();
    p.drawPath(pot);
    p.setPen(QPen(rgb(0x7E5109), 0.8));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(at.x() - 9, 126 + i * 5), QPointF(at.x() + 9, 126 + i * 5));
}

void potShelf(QPainter& p, QPointF at) {
    // The shelf's top is the anchor's y, and the items are anchored at that y so they stand on it.
    shelf(p, at.x() - 45, at.x() + 45, at.y());
    emojiAt(p, "1f3fa", QPointF(at.x() - 25, at.y()), 26);
    emojiAt(p, "1f3fa", QPointF(at.x() + 5, at.y()), 20);
    outlined(p, 0xB9770E);
    p.drawRoundedRect(QRectF(at.x() + 22, at.y() - 16, 16, 16), 4, 4);
}

void longcaseClock(QPainter& p, QPointF at) {
    // A tall clock, its face opened on the wheels of the movement.
    outlined(p, 0x6E2C00, 1.2);
    // The case runs from y 58 to the ground with an arched top from 46. The face has radius 17 at
    // y 80. Each of the three wheels is a circle of radius 5 with 8 teeth 45° apart, each running
    // from 5 to 6.5 out.
    p.drawRect(QRectF(at.x() - 22, 58, 44, G - 58));
    p.drawChord(QRectF(at.x() - 22, 46, 44, 26), 0, 180 * 16);
    outlined(p, 0xF9E79F);
    p.drawEllipse(QPointF(at.x(), 80), 17, 17);
    p.setPen(QPen(rgb(0xB7950B), 1));
    p.setBrush(Qt::NoBrush);
    for (const QPointF c : {QPointF(at.x() - 6, 76), QPointF(at.x() + 6, 84), QPointF(at.x() + 3, 72)}) {
        p.drawEllipse(c, 5, 5);
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265358979323846 / 4;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 5, c + QPointF(std::cos(a), std::sin(a)) * 6.5);
        }
    }
    // The glass door of the case open on the pendulum.
    outlined(p, 0xD6EAF8, 0.8);
    // The door's glass is 24 by 62 from y 104. The pendulum rod runs from 104 to (x + 3, 150),
    // with the bob centred at 152.
    p.drawRect(QRectF(at.x() - 12, 104, 24, 62));
    bar(p, QPointF(at.x(), 104), QPointF(at.x() + 3, 150), 1.2, 0xB7950B);
    outlined(p, 0xF4D03F);
    p.drawEllipse(QPointF(at.x() + 3, 152), 6, 6);
}

void clockWall(QPainter& p, QPointF at) {
    // The two clocks are 40 apart. Each hangs on a hook at the anchor's y, its face of radius 13
    // centred 22 below, with one hand pointing up and one down to the right. The shelf sits 70
    // below the hooks, and both emoji stand on it.
    for (int i = 0; i < 2; ++i) {
        hook(p, QPointF(at.x() - 20 + i * 40, at.y()));
        outlined(p, 0xFDFEFE);
        p.drawEllipse(QPointF(at.x() - 20 + i * 40, at.y() + 22), 13, 13);
        p.setPen(QPen(rgb(0x1C2833), 1.4));
        p.drawLine(QPointF(at.x() - 20 + i * 40, at.y() + 22), QPointF(at.x() - 20 + i * 40, at.y() + 14));
        p.drawLine(QPointF(at.x() - 20 + i * 40, at.y() + 22), QPointF(at.x() - 14 + i * 40, at.y() + 25));
    }
    shelf(p, at.x() - 35, at.x() + 35, at.y() + 70);
    emojiAt(p, "1f570", QPointF(at.x() - 15, at.y() + 70), 22);
    emojiAt(p, "23f0", QPointF(at.x() + 15, at.y() + 70), 18);
}

void leatherBench(QPainter& p, QPointF at) {
    // The bench, the hide on it and the pattern being cut round.
    table(p, at.x() - 50, at.x() + 60, 140, 0xA04000, 0x6E2C00, 6);
    outlined(p, 0x935116);
    QPainterPath hide;
    hide.moveTo(at.x() - 40, 140);
    hide.cubicTo(QPointF(at.x() - 40, 134), QPointF(at.x() + 40, 134), QPointF(at.x() + 50, 140));
    hide.closeSubpath();
    p.drawPath(hide);
    // Hides hanging on the wall.
    for (int i = 0; i < 2; ++i) {
        hook(p, QPointF(at.x() - 20 + i * 40, 40));
        outlined(p, i ? 0x6E2C00 : 0xA0522D);
        p.drawRoundedRect(QRectF(at.x() - 34 + i * 40, 48, 28, 50), 8, 8);
    }
}

void bagShelf(QPainter& p, QPointF at) {
    // The shelf's top is 40 below the anchor, and both emoji are anchored at that y so they stand
    // on it.
    shelf(p, at.x() - 35, at.x() + 40, at.y() + 40);
    emojiAt(p, "1f45c", QPointF(at.x() - 15, at.y() + 40), 26);
    emojiAt(p, "1f45b", QPointF(at.x() + 18, at.y() + 40), 20);
}

void carOnLift(QPainter& p, QPointF at) {
    // A two-post lift, the car raised on its arms, the worker under it.
    for (const double dx : {-110.0, 110.0}) {
        outlined(p, 0xC0392B);
        p.drawRect(QRectF(at.x() + dx - 5, 20, 10, G - 20));
    }
    bar(p, QPointF(at.x() - 105, 52), QPointF(at.x() - 60, 52), 3, 0x566573);
    bar(p, QPointF(at.x() + 105, 52), QPointF(at.x() + 60, 52), 3, 0x566573);
    car(p, at.x() - 100, 68, 200, 0x3498DB);
    // The underside: the exhaust and the oil sump the spanner is on.
    bar(p, QPointF(at.x() - 80, 60), QPointF(at.x() + 40, 60), 2, 0x7F8C8D);
    outlined(p, 0x34495E);
    p.drawRect(QRectF(at.x() - 10, 51, 24, 8));
}

void drainPan(QPainter& p, QPointF at) {
    // The pan is a 28-wide trapezoid, 6 deep, on the ground. The emoji stands 100 to its right.
    outlined(p, 0x1C2833);
    p.drawPolygon(QPolygonF({QPointF(at.x() - 14, G - 6), QPointF(at.x() + 14, G - 6), QPointF(at.x() + 10, G), QPointF(at.x() - 10, G)}));
    emojiAt(p, "1f6e2", QPointF(at.x() + 100, G), 26);
}

void motorcycle(QPainter& p, QPointF at) {
    // On its stand: the wheels, the tank, the engine the spanner is on.
    wheel(p, QPointF(at.x() - 38, G - 20), 20);
    wheel(p, QPointF(at.x() + 48, G - 20), 20);
    outlined(p, 0x7F8C8D);
    p.drawRect(QRectF(at.x() - 22, 138, 34, 28));
    p.setPen(QPen(rgb(0x5D6D7E), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(at.x() - 20, 142 + i * 6), QPointF(at.x() + 10, 142 + i * 6));
    outlined(p, 0xE74C3C);
    p.drawRoundedRect(QRectF(at.x() - 10, 118, 38, 18), 8, 8);
    outlined(p, 0x1C2833);
    p.drawRoundedRect(QRectF(at.x() - 42, 124, 36, 8), 3, 3);
    bar(p, QPointF(at.x() + 26, 120), QPointF(at.x() + 48, G - 20), 3, 0x95A5A6);
    bar(p, QPointF(at.x() + 26, 120), QPointF(at.x() + 34, 104), 3, 0x95A5A6);
    bar(p, QPointF(at.x() + 28, 104), QPointF(at.x() + 42, 104), 3, 0x1C2833);
    bar(p, QPointF(at.x() - 38, G - 20), QPointF(at.x() - 10, 150), 3, 0x95A5A6);
    bar(p, QPointF(at.x() - 4, 166), QPointF(at.x() + 4, G), 2, 0x34495E);
}

void bikeStand(QPainter& p, QPointF at) {
    // The stand's clamp holding the bicycle up; the front wheel being trued.
    bar(p, QPointF(at.x(), G), QPointF(at.x(), 110), 3, 0x2E86C1);
    bar(p, QPointF(at.x() - 20, G), QPointF(at.x() + 20, G), 3, 0x2E86C1);
    const QPointF back(at.x() - 32, 112), front(at.x() + 40, 112);
    p.setPen(QPen(rgb(0x1C2833), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(back, 24, 24);
    p.drawEllipse(front, 24, 24);
    p.setPen(QPen(rgb(0x7F8C8D), 0.6));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979323846 / 6;
        p.drawLine(back, back + QPointF(std::cos(a), std::sin(a)) * 23);
        p.drawLine(front, front + QPointF(std::cos(a), std::sin(a)) * 23);
    }
    p.setPen(QPen(rgb(0xE74C3C), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The polyline runs from the rear axle to the pedal crank at (x − 2, 112), up to the saddle's
    // post, across to the head, and back down to the crank. The two lines that follow add the fork
    // to the front axle and the stay back to the rear axle. The clamp sits at y 84 to 90.
    p.drawPolyline(QPolygonF({back, QPointF(at.x() - 2, 112), QPointF(at.x() - 10, 86), QPointF(at.x() + 30, 86), QPointF(at.x() - 2, 112)}));
    p.drawLine(QPointF(at.x() + 30, 86), front);
    p.drawLine(QPointF(at.x() - 10, 86), back);
    bar(p, QPointF(at.x() - 14, 80), QPointF(at.x() - 4, 80), 3, 0x1C2833);
    bar(p, QPointF(at.x() + 30, 86), QPointF(at.x() + 28, 76), 2, 0x1C2833);
    bar(p, QPointF(at.x() + 22, 76), QPointF(at.x() + 36, 76), 2, 0x1C2833);
    outlined(p, 0x1C2833);
    p.drawRect(QRectF(at.x() - 5, 84, 10, 6));
}

void bikeWall(QPainter& p, QPointF at) {
    // Inner tubes and a wheel hanging on hooks.
    for (int i = 0; i < 2; ++i) {
        hook(p, QPointF(at.x() - 15 + i * 30, at.y()));
        p.setPen(QPen(rgb(0x1C2833), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(at.x() - 15 + i * 30, at.y() + 22), 12, 12);
    }
}

void solderingBench(QPainter& p, QPointF at) {
    // The top is at y 122. The board sits on it from 116, with five 3-wide pins 7 apart and a chip
    // on it. The lamp's arm rises from the bench to y 80 and comes back to an ellipse lens at (x −
    // 18, 92).
    table(p, at.x() - 55, at.x() + 85, 122, 0xD5D8DC, 0x7F8C8D, 5);
    outlined(p, 0x1E8449);
    p.drawRect(QRectF(at.x() - 40, 116, 36, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xD4AC0D));
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(at.x() - 37 + i * 7, 114, 3, 2));
    p.setBrush(rgb(0x1C2833));
    p.drawRect(QRectF(at.x() - 30, 111, 8, 5));
    // The magnifier lamp on its arm, clamped to the bench.
    bar(p, QPointF(at.x() + 10, 122), QPointF(at.x() + 16, 80), 2, 0x5D6D7E);
    bar(p, QPointF(at.x() + 16, 80), QPointF(at.x() - 10, 88), 2, 0x5D6D7E);
    outlined(p, 0xD6EAF8, 1);
    p.drawEllipse(QPointF(at.x() - 18, 92), 12, 5);
}

void oscilloscope(QPainter& p, QPointF at) {
    outlined(p, 0x5D6D7E);
    // The case stands on the anchor's y and rises 36. The screen's midline is 19 above that y.
    // Each of the 7 quadratic steps advances 4, with its control point alternating between 12 and
    // 26 above, so the trace swings above and below the midline. The brush is cleared before
    // drawing so the open path is not filled.
    p.drawRoundedRect(QRectF(at.x() - 25, at.y() - 36, 50, 36), 3, 3);
    outlined(p, 0x0B3D2E);
    p.drawRect(QRectF(at.x() - 20, at.y() - 31, 28, 24));
    p.setPen(QPen(rgb(0x2ECC71), 1));
    QPainterPath wave;
    wave.moveTo(at.x() - 20, at.y() - 19);
    for (int i = 0; i < 7; ++i) wave.quadTo(QPointF(at.x() - 18 + i * 4, at.y() - (i % 2 ? 12 : 26)), QPointF(at.x() - 16 + i * 4, at.y() - 19));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

void halfPaintedCar(QPainter& p, QPointF at) {
    // A car in the booth: the front half glossy blue, the rear still grey primer.
    car(p, at.x() - 90, G, 180, 0xAEB6BF);
    p.save();
    p.setClipRect(QRectF(at.x() - 90, 0, 95, 217));
    car(p, at.x() - 90, G, 180, 0x2E86C1);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawLine(QPointF(at.x() - 80, 152), QPointF(at.x() - 20, 152));
}

// --- Food -------------------------------------------------------------

void stove(QPainter& p, QPointF at, Layer layer) {
    // The range, the stock pot on the burner; the pot's front goes over the ladle.
    const QRectF pot(at.x() - 24, 106, 48, 28);
    // pot is shared by both layers: 48 by 28, from y 106 down to the range top at 134. Back paints
    // the range, the flame, the pot's open mouth and the sauce, all behind the worker. Cover
    // paints the pot's body and handles after the held tools.
    if (layer == Layer::Back) {
        outlined(p, 0xAAB7B8, 1.2);
        p.drawRect(QRectF(at.x() - 50, 134, 110, G - 134));
        outlined(p, 0x1C2833);
        p.drawRect(QRectF(at.x() - 50, 134, 110, 5));
        outlined(p, 0x7F8C8D);
        p.drawRect(QRectF(at.x() - 40, 150, 60, 26));
        emojiAt(p, "1f525", QPointF(at.x(), 138), 10);
        outlined(p, 0x95A5A6);
        p.drawEllipse(QRectF(pot.left(), pot.top() - 4, pot.width(), 8));
        outlined(p, 0xC0392B, 0.6);
        p.drawEllipse(QRectF(pot.left() + 3, pot.top() - 2, pot.width() - 6, 5));
        emojiAt(p, "1f372", QPointF(at.x() + 46, 134), 20);
    } else if (layer == Layer::Cover) {
        outlined(p, 0xB3B6B7, 1.2);
        // adjusted(0, 0, 0, 0) leaves the rectangle unchanged. The two 5 by 4 handles sit 6 below
        // the rim on each side.
        p.drawRect(pot.adjusted(0, 0, 0, 0));
        p.drawRect(QRectF(pot.left() - 5, pot.top() + 6, 5, 4));
        p.drawRect(QRectF(pot.right(), pot.top() + 6, 5, 4));
        // The steam from the sauce.
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        p.setBrush(Qt::NoBrush);
        // The two wisps are 18 apart, each a cubic rising from 6 to 28 above the pot's top.
        for (int i = 0; i < 2; ++i) {
            QPainterPath s;
            s.moveTo(at.x() - 12 + i * 18, pot.top() - 6);
            s.cubicTo(QPointF(at.x() - 18 + i * 18, pot.top() - 14), QPointF(at.x() - 6 + i * 18, pot.top() - 20), QPointF(at.x() - 12 + i * 18, pot.top() - 28));
            p.drawPath(s);
        }
    }
}

// A rail hung from the ceiling on two rods.
void ceilingRail(QPainter& p, QPointF at, double left, double right) {
    // The two rods hang from y −40, above the frame's top, to the rail, each 6 in from a rail end.
    // Example: panRail's −60 and 80 give rods at x − 54 and x + 74.
    for (const double x : {at.x() + left + 6, at.x() + right - 6}) bar(p, QPointF(x, -40), QPointF(x, at.y()), 1.6, 0x7F8C8D);
    bar(p, QPointF(at.x() + left, at.y()), QPointF(at.x() + right, at.y()), 2.4, 0x7F8C8D);
}

void panRail(QPainter& p, QPointF at) {
    ceilingRail(p, at, -60, 80);
    // Three pans 45 apart from x − 40. Each hangs on a hook with a disc of radius 11 centred 22
    // below the rail and a short handle stub from 9 to 11 below.
    for (int i = 0; i < 3; ++i) {
        hook(p, QPointF(at.x() - 40 + i * 45, at.y()));
        outlined(p, 0x566573);
        p.drawEllipse(QPointF(at.x() - 40 + i * 45, at.y() + 22), 11, 11);
        bar(p, QPointF(at.x() - 40 + i * 45, at.y() + 9), QPointF(at.x() - 40 + i * 45, at.y() + 11), 2, 0x566573);
    }
}

void breadOven(QPainter& p, QPointF at, Layer layer) {
    // The baker's oven in the wall: the glowing mouth the peel goes into.
    const QRectF mouth(at.x() - 30, 108, 60, 34);
    if (layer == Layer::Back) {
        outlined(p, 0xA04000, 1.2);
        p.drawRect(QRectF(at.x() - 60, 40, 130, G - 40));
        p.setPen(QPen(rgb(0x873600), 0.8));
        for (double y = 48; y < G; y += 10) p.drawLine(QPointF(at.x() - 60, y), QPointF(at.x() + 70, y));
        outlined(p, 0x1C2833);
        p.drawRect(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xE67E22));
        p.drawRect(mouth.adjusted(4, 18, -4, -2));
        outlined(p, 0xD68910);
        for (int i = 0; i < 2; ++i) p.drawEllipse(QRectF(mouth.left() + 30 + i * 14, mouth.bottom() - 12, 12, 6));
    } else if (layer == Layer::Cover) {
        // The oven's front around the mouth, over the blade going in.
        outlined(p, 0x566573, 1.2);
        QPainterPath front;
        front.addRect(QRectF(mouth.left() - 8, mouth.top() - 8, mouth.width() + 16, mouth.height() + 16));
        QPainterPath hole;
        hole.addRect(mouth);
        // Subtracting the mouth from a rectangle 8 larger on each side leaves only the surround.
        // It covers the blade where it crosses the oven's face but not where it shows through the
        // mouth.
        p.drawPath(front.subtracted(hole));
        // A fully transparent pen of width 0 draws the shade with no outline. The shade, at alpha
        // 120, darkens the mouth from 22 in to its right end, over the blade's far part, as if
        // inside.
        p.setPen(QPen(QColor(255, 255, 255, 0), 0));
        p.setBrush(QColor(0x1C, 0x28, 0x33, 120));
        p.drawRect(QRectF(mouth.left() + 22, mouth.top(), mouth.width() - 22, mouth.height()));
    }
}

void breadRack(QPainter& p, QPointF at) {
    // Three bars 34 apart from y 80, each with an emoji anchored at its y, the middle one
    // different. The uprights rise from the ground to y 60.
    for (int i = 0; i < 3; ++i) {
        const double y = 80 + i * 34;
        bar(p, QPointF(at.x() - 28, y), QPointF(at.x() + 28, y), 2.4, 0xA04000);
        emojiAt(p, i == 1 ? "1f35e" : "1f956", QPointF(at.x(), y), 26);
    }
    bar(p, QPointF(at.x() - 28, 60), QPointF(at.x() - 28, G), 2.4, 0xA04000);
    bar(p, QPointF(at.x() + 28, 60), QPointF(at.x() + 28, G), 2.4, 0xA04000);
}

void cakeBench(QPainter& p, QPointF at) {
    // The top is at y 136, 6 thick and 145 long. The turntable's stem runs from y 128 to 136 under
    // a plate at 124. The cake runs from 106 to 126 with its iced top at 102. Four rosettes 9.5
    // apart lie along y 104.
    table(p, at.x() - 45, at.x() + 100, 136, 0xE5E7E9, 0x909497, 6);
    // The turntable, the cake being decorated, cream rosettes laid round.
    outlined(p, 0xBDC3C7);
    p.drawRect(QRectF(at.x() - 4, 128, 8, 8));
    p.drawEllipse(QRectF(at.x() - 24, 124, 48, 6));
    outlined(p, 0xF5B7B1);
    p.drawRect(QRectF(at.x() - 20, 106, 40, 20));
    outlined(p, 0xFDFEFE);
    p.drawEllipse(QRectF(at.x() - 20, 102, 40, 8));
    for (int i = 0; i < 4; ++i) {
        outlined(p, 0xFDEBD0, 0.6);
        p.drawEllipse(QPointF(at.x() - 14 + i * 9.5, 104), 3, 3);
    }
    emojiAt(p, "1f370", QPointF(at.x() + 50, 136), 22);
    emojiAt(p, "1f9c1", QPointF(at.x() + 78, 136), 18);
}

void diningTable(QPainter& p, QPointF at) {
    // Drawn over the customers' laps: the table, its cloth and cutlery.
    table(p, at.x() - 32, at.x() + 32, 130, 0xFDFEFE, 0x6E2C00, 5);
    outlined(p, 0xFDFEFE);
    p.drawRect(QRectF(at.x() - 34, 130, 68, 16));
    emojiAt(p, "1f374", QPointF(at.x(), 131), 12);
    outlined(p, 0xAED6F1, 0.6);
    p.drawRect(QRectF(at.x() + 14, 122, 5, 8));
}

void customers(QPainter& p, QPointF at) {
    // Their chairs, then the two customers waiting at the table.
    for (const double dx : {-44.0, 44.0}) {
        bar(p, QPointF(at.x() + dx - 8, 162), QPointF(at.x() + dx - 8, G), 2, 0x6E2C00);
        bar(p, QPointF(at.x() + dx + 8, 162), QPointF(at.x() + dx + 8, G), 2, 0x6E2C00);
        bar(p, QPointF(at.x() + dx * 1.35, 120), QPointF(at.x() + dx * 1.35, 162), 3, 0x6E2C00);
        outlined(p, 0xA04000);
        p.drawRect(QRectF(at.x() + dx - 12, 158, 24, 4));
    }
    // Both customers sit with their base on the seats' top at y 158, facing each other (+1 on the
    // left, −1 on the right). Their hands reach to within about 24 of the anchor's x, 56 to 58
    // above its y.
    person(p, rig::Posture::Seated, QPointF(at.x() - 44, 158), 1, {.top = 0x8E44AD, .legs = 0x1B2631},
           {.hair = rig::Hair::Short, .skin = kMedium, .hairColour = 0x1C2833}, at + QPointF(-24, -58), at + QPointF(-18, -56));
    person(p, rig::Posture::Seated, QPointF(at.x() + 44, 158), -1, {.top = 0x16A085, .legs = 0x34495E},
           {.hair = rig::Hair::GreyBun, .skin = kLight, .hairColour = 0xBDC3C7}, at + QPointF(18, -56), at + QPointF(24, -58));
}

void butcherBlock(QPainter& p, QPointF at) {
    // The block runs from y 130 to the ground, under an 8-thick top at 122. The joint lies on it
    // from 110, with a bone end at (x − 18, 116) and a steak beside it.
    outlined(p, 0x8D6E63);
    p.drawRect(QRectF(at.x() - 35, 130, 70, G - 130));
    outlined(p, 0xD7CCC8);
    p.drawRect(QRectF(at.x() - 38, 122, 76, 8));
    // The joint of meat being cut, a cut steak beside it.
    outlined(p, 0xC0392B);
    p.drawRoundedRect(QRectF(at.x() - 26, 110, 32, 13), 5, 5);
    outlined(p, 0xFDFEFE, 0.6);
    p.drawEllipse(QPointF(at.x() - 18, 116), 3, 3);
    outlined(p, 0xE74C3C);
    p.drawRoundedRect(QRectF(at.x() + 12, 116, 18, 7), 3, 3);
}

void meatRail(QPainter& p, QPointF at) {
    ceilingRail(p, at, -70, 80);
    // The rail spans from x − 70 to x + 80. There are four hooks 36 apart from x − 50. Odd hooks
    // hold an emoji anchored 34 below, even ones a rounded bar 8 wide hanging from 8 to 44 below.
    for (int i = 0; i < 4; ++i) {
        const QPointF h(at.x() - 50 + i * 36, at.y());
        hook(p, h);
        if (i % 2)
            emojiAt(p, "1f356", h + QPointF(0, 34), 26);
        else {
            outlined(p, 0xA93226);
            p.drawRoundedRect(QRectF(h.x() - 4, h.y() + 8, 8, 36), 4, 4);
        }
    }
}

void fishCounter(QPainter& p, QPointF at) {
    // The stall sloping to the customer, on crushed ice.
    outlined(p, 0xD5D8DC);
    // The stall's base runs from y 140 to the ground, 140 wide from x − 40. The ice's top edge
    // climbs from (x − 40, 140) to (x + 10, 120), a slope of 20 / 50 = 0.4, then to (x + 100,
    // 100), a slope of 20 / 90 ≈ 0.222.
    p.drawRect(QRectF(at.x() - 40, 140, 140, G - 140));
    // The ice, pale blue against the white tiles, its crushed pieces on top.
    outlined(p, 0xAED6F1);
    const QPolygonF ice({QPointF(at.x() - 40, 140), QPointF(at.x() + 100, 140), QPointF(at.x() + 100, 100),
                         QPointF(at.x() + 10, 120)});
    p.drawPolygon(ice);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (int i = 0; i < 14; ++i) {
        // The 14 pieces are spread evenly from x − 36 to x + 96. top follows whichever of the two
        // slopes the piece is under, and each piece sits 3 to 11 below it by i % 3. Example: i = 0
        // gives x = at.x() − 36 on the first slope, top = 140 − 4 · 0.4 = 138.4, and the piece at
        // 141.4.
        const double t = i / 13.0, x = at.x() - 36 + t * 132;
        const double top = x < at.x() + 10 ? 140 - (x - at.x() + 40) * 0.4 : 120 - (x - at.x() - 10) * 0.222;
        p.drawEllipse(QPointF(x, top + 3 + (i % 3) * 4), 2.6, 1.8);
    }
    emojiAt(p, "1f41f", QPointF(at.x() + 20, 128), 22);
    emojiAt(p, "1f41f", QPointF(at.x() + 48, 120), 22);
    emojiAt(p, "1f980", QPointF(at.x() + 76, 112), 20);
    emojiAt(p, "1f990", QPointF(at.x() - 12, 138), 16);
}

void scales(QPainter& p, QPointF at) {
    outlined(p, 0xFDFEFE);
    // The platter is 28 by 6 with its top at the anchor's y. The body runs from 6 below that to
    // the ground, and the display 12 below the top shows a fixed reading.
    p.drawRect(QRectF(at.x() - 14, at.y(), 28, 6));
    outlined(p, 0x85929E);
    p.drawRect(QRectF(at.x() - 16, at.y() + 6, 32, G - at.y() - 6));
    outlined(p, 0x0B3D2E);
    p.drawRect(QRectF(at.x() - 9, at.y() + 12, 18, 8));
    p.setPen(rgb(0x2ECC71));
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 5));
    p.drawText(QRectF(at.x() - 9, at.y() + 12, 18, 8), Qt::AlignCenter, QStringLiteral("0,85"));
}

// --- Cleaning ---------------------------------------------------------

void cleaningTrolley(QPainter& p, QPointF at) {
    // The shelves are at y 128 and 12 above the ground, the handle post from y 110. Two 22-wide
    // buckets stand on the lower shelf and two emoji on the upper. An 18 by 40 bag hangs on the
    // right from y 96, and there are two casters of radius 4.
    outlined(p, 0x5D6D7E);
    p.drawRect(QRectF(at.x() - 30, 128, 60, 4));
    p.drawRect(QRectF(at.x() - 30, G - 12, 60, 4));
    bar(p, QPointF(at.x() - 30, 110), QPointF(at.x() - 30, G - 8), 2, 0x5D6D7E);
    outlined(p, 0x2E86C1);
    p.drawRect(QRectF(at.x() - 24, G - 34, 22, 22));
    outlined(p, 0xE74C3C);
    p.drawRect(QRectF(at.x() + 2, G - 34, 22, 22));
    emojiAt(p, "1f9fc", QPointF(at.x() - 12, 128), 14);
    emojiAt(p, "1f9fd", QPointF(at.x() + 10, 128), 14);
    outlined(p, 0x1C2833, 0.8);
    p.drawRect(QRectF(at.x() + 30, 96, 18, 40));
    for (const double dx : {-24.0, 24.0}) wheel(p, QPointF(at.x() + dx, G - 4), 4);
}

void wetFloorSign(QPainter& p, QPointF at) {
    // The sign is a trapezoid 36 tall on the ground. The warning triangle is outlined with the
    // brush cleared, so it shows the sign's colour through it.
    outlined(p, 0xF4D03F);
    p.drawPolygon(QPolygonF({QPointF(at.x() - 12, G), QPointF(at.x() - 4, G - 36), QPointF(at.x() + 4, G - 36), QPointF(at.x() + 12, G)}));
    p.setPen(QPen(rgb(0x1C2833), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(at.x() - 5, G - 14), QPointF(at.x(), G - 24), QPointF(at.x() + 5, G - 14)}));
}

void shopWindow(QPainter& p, QPointF at) {
    // The shop's front: its sign, the awning, the big window, the door.
    outlined(p, 0x1F618D);
    // The sign spans 170 at y 8 to 28 with fixed text. The frame from y 34 is 120 wide, and the
    // glass is inset 4 inside it.
    p.drawRect(QRectF(at.x() - 60, 8, 170, 20));
    p.setPen(rgb(0xFDFEFE));
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 9, QFont::Bold));
    p.drawText(QRectF(at.x() - 60, 8, 170, 20), Qt::AlignCenter, QStringLiteral("BOUTIQUE"));
    outlined(p, 0xFDFEFE, 1.2);
    p.drawRect(QRectF(at.x() - 60, 34, 120, G - 40));
    outlined(p, 0xAED6F1, 0.8);
    p.drawRect(QRectF(at.x() - 56, 38, 112, G - 48));
    // The part already wiped shines; soapy water on the rest.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // The 10 bubbles are in 2 rows of 5: i % 5 picks the column, 10 apart, and i / 5 the row, 16
    // apart. Odd ones drop 5 more.
    for (int i = 0; i < 10; ++i) p.drawEllipse(QPointF(at.x() - 45 + (i % 5) * 10, 90 + (i / 5) * 16 + (i % 2) * 5), 4, 3);
    p.setBrush(QColor(255, 255, 255, 110));
    // The streak is a translucent parallelogram (alpha 110) slanting from the frame's top near x +
    // 20 down to y 110.
    p.drawPolygon(QPolygonF({QPointF(at.x() + 20, 40), QPointF(at.x() + 34, 40), QPointF(at.x() + 10, 110), QPointF(at.x() - 4, 110)}));
    // The window's display: a dress on its stand, a bag on a cube.
    bar(p, QPointF(at.x() + 35, 168), QPointF(at.x() + 35, G - 8), 1.6, 0x5D6D7E);
    bar(p, QPointF(at.x() + 27, G - 8), QPointF(at.x() + 43, G - 8), 1.6, 0x5D6D7E);
    emojiAt(p, "1f457", QPointF(at.x() + 35, 170), 36);
    outlined(p, 0xFDFEFE, 0.8);
    p.drawRect(QRectF(at.x() - 42, 160, 24, G - 168));
    emojiAt(p, "1f45c", QPointF(at.x() - 30, 161), 24);
    outlined(p, 0x7E5109);
    // The door is 40 wide at x + 66, running from y 48 to the ground, to the right of the 120-wide
    // frame.
    p.drawRect(QRectF(at.x() + 66, 48, 40, G - 48));
}

void bucket(QPainter& p, QPointF at) {
    outlined(p, 0x2E86C1);
    // The bucket is 24 wide at its rim, 20 above the ground. The ellipse just above the rim is its
    // water.
    p.drawPolygon(QPolygonF({QPointF(at.x() - 12, G - 20), QPointF(at.x() + 12, G - 20), QPointF(at.x() + 9, G), QPointF(at.x() - 9, G)}));
    outlined(p, 0xD6EAF8, 0.6);
    p.drawEllipse(QRectF(at.x() - 11, G - 23, 22, 5));
}

void washers(QPainter& p, QPointF at) {
    // Two big washer-extractors, the right one open on its load.
    for (int i = 0; i < 2; ++i) {
        // The two machines are 58 wide with their left edges 62 apart, and run from y 86 to the
        // ground. Each has a panel near the top and a porthole of radius 20 centred 52 below its
        // top. Only the right one (i == 1) gets the dark open door and the load, 4 lower.
        const QRectF m(at.x() - 62 + i * 62, 86, 58, G - 86);
        outlined(p, 0xD5DBDB, 1.2);
        p.drawRect(m);
        outlined(p, 0x5D6D7E);
        p.drawRect(QRectF(m.left() + 6, m.top() + 6, 30, 8));
        outlined(p, i ? 0x1C2833 : 0xAED6F1);
        p.drawEllipse(QPointF(m.center().x(), m.top() + 52), 20, 20);
        if (i == 1) {
            outlined(p, 0xFDFEFE, 0.6);
            p.drawEllipse(QPointF(m.center().x(), m.top() + 56), 14, 10);
        }
    }
}

void laundryCart(QPainter& p, QPointF at) {
    outlined(p, 0x5D6D7E);
    // The body runs from y 140 to 8 above the ground, leaving room for the casters of radius 4.
    // The load is the upper half of a 56 by 26 box from y 128, so it heaps 12 above the body's
    // top.
    p.drawRect(QRectF(at.x() - 30, 140, 60, G - 148));
    outlined(p, 0xFDFEFE);
    p.drawChord(QRectF(at.x() - 28, 128, 56, 26), 0, 180 * 16);
    for (const double dx : {-24.0, 24.0}) wheel(p, QPointF(at.x() + dx, G - 4), 4);
}

void towelShelf(QPainter& p, QPointF at) {
    // The shelf's top is 40 below the anchor. Three towels 7 apart are stacked up from 34 below
    // it, alternating between two fills.
    shelf(p, at.x() - 15, at.x() + 45, at.y() + 40);
    for (int i = 0; i < 3; ++i) {
        outlined(p, i % 2 ? 0xFDFEFE : 0xD6EAF8, 0.8);
        p.drawRect(QRectF(at.x() - 8, at.y() + 34 - i * 7, 40, 6));
    }
}

void flatsEntrance(QPainter& p, QPointF at) {
    // The block of flats: its wall, windows, the entrance and the letterboxes.
    outlined(p, 0xF0D9B5);
    // The wall runs from y −40, above the frame's top, to the ground. Three rows of two windows
    // are 45 apart down and 80 apart across. The door runs from y 110 with its glass in the upper
    // part, and a bin stands beside it at x + 28.
    p.drawRect(QRectF(at.x() - 60, -40, 130, G + 40));
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) {
            outlined(p, 0xAED6F1, 0.8);
            p.drawRect(QRectF(at.x() - 48 + k * 80, -20 + r * 45, 26, 30));
        }
    outlined(p, 0x1B4F72);
    p.drawRect(QRectF(at.x() - 18, 110, 38, G - 110));
    outlined(p, 0xAED6F1, 0.8);
    p.drawRect(QRectF(at.x() - 13, 116, 28, 50));
    // The other bins waiting by the wall.
    outlined(p, 0xF4D03F);
    p.drawRect(QRectF(at.x() + 28, 150, 24, G - 150));
}

void wheelieBin(QPainter& p, QPointF at) {
    // The bin rolled out on its wheels, tilted back on them.
    p.save();
    // The painter is moved to the axle, 12 right of the anchor and 6 above the ground, and rotated
    // 14°. The bin, drawn with its foot at the origin, tilts about its wheel. restore undoes both,
    // and the wheel is then drawn at the same point, over the bin.
    p.translate(at.x() + 12, G - 6);
    p.rotate(14);
    outlined(p, 0x1E8449, 1.2);
    p.drawPolygon(QPolygonF({QPointF(-28, -60), QPointF(0, -60), QPointF(-2, 0), QPointF(-26, 0)}));
    outlined(p, 0x196F3D);
    p.drawRect(QRectF(-30, -64, 32, 5));
    bar(p, QPointF(2, -60), QPointF(6, -60), 3, 0x145A32);
    p.restore();
    wheel(p, QPointF(at.x() + 12, G - 6), 6);
}

void ironingBoard(QPainter& p, QPointF at) {
    // The two legs cross from the ground to the board's underside at y 136. The 110-long board
    // runs from 132 to 138. The shirt lies on it from about 126 to 132, with four buttons 14 apart
    // at y 129.
    bar(p, QPointF(at.x() - 30, G), QPointF(at.x() + 20, 136), 2, 0x7F8C8D);
    bar(p, QPointF(at.x() + 20, G), QPointF(at.x() - 30, 136), 2, 0x7F8C8D);
    outlined(p, 0xAED6F1);
    p.drawRoundedRect(QRectF(at.x() - 50, 132, 110, 6), 3, 3);
    // The shirt laid on the board.
    outlined(p, 0xFDFEFE, 0.8);
    p.drawPolygon(QPolygonF({QPointF(at.x() - 30, 132), QPointF(at.x() + 36, 132), QPointF(at.x() + 40, 127), QPointF(at.x() - 26, 126)}));
    p.setPen(QPen(rgb(0x5DADE2), 0.8));
    for (int i = 0; i < 4; ++i) p.drawPoint(QPointF(at.x() - 20 + i * 14, 129));
}

void clothesRail(QPainter& p, QPointF at) {
    // Cleaned clothes in their covers, each with its ticket.
    ceilingRail(p, at, -45, 60);
    const quint32 colours[] = {0x34495E, 0xC0392B, 0x2E86C1};
    for (int i = 0; i < 3; ++i) {
        const double x = at.x() - 30 + i * 26;
        hook(p, QPointF(x, at.y()));
        outlined(p, colours[i]);
        p.drawRoundedRect(QRectF(x - 11, at.y() + 9, 22, 70), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawRoundedRect(QRectF(x - 13, at.y() + 7, 26, 78), 4, 4);
        outlined(p, 0xF9E79F, 0.6);
        p.drawRect(QRectF(x - 4, at.y() + 60, 8, 10));
    }
}

// --- Care -------------------------------------------------------------

void handrail(QPainter& p, QPointF at) {
    // The handrail uses only the anchor's y and spans from x 0 to x 305 across the whole frame.
    bar(p, QPointF(0, at.y()), QPointF(305, at.y()), 3, 0xCA8A3C);
}

void patient(QPainter& p, QPointF at) {
    // An elderly patient in a dressing gown, walking behind the frame.
    const double x = at.x();
    // The frame first: its legs on the floor, its grips under the hands.
    bar(p, QPointF(x + 34, G), QPointF(x + 30, 128), 2.2, 0x99A3A4);
    // The walker's legs splay from the ground at x + 34 and x + 64 up to its grips at y 128, 30
    // apart. The patient is posed with both hands on those grips and a lean of 12. The small
    // wheels come after the person so they stay on the walker's feet.
    bar(p, QPointF(x + 64, G), QPointF(x + 60, 128), 2.2, 0x99A3A4);
    bar(p, QPointF(x + 30, 128), QPointF(x + 60, 128), 2.2, 0x99A3A4);
    person(p, rig::Posture::Standing, at, 1, {.top = 0x85C1E9, .legs = 0x5D6D7E, .over = rig::Over::Coat, .overColour = 0x5DADE2},
           {.hair = rig::Hair::Bald, .skin = kLight, .hairColour = 0xD5D8DC}, QPointF(x + 30, 128), QPointF(x + 58, 128), 1, 12);
    wheel(p, QPointF(x + 34, G - 3), 3);
    wheel(p, QPointF(x + 64, G - 3), 3);
}

void salonChair(QPainter& p, QPointF at) {
    outlined(p, 0x1C2833);
    // The pedestal runs from 4 under the seat to 4 above the ground, on an oval base. The seat's
    // cushion sits at the anchor's y, and the 42-tall back rises on its left.
    p.drawRect(QRectF(at.x() - 4, at.y() + 4, 8, G - at.y() - 8));
    p.drawEllipse(QRectF(at.x() - 16, G - 5, 32, 6));
    outlined(p, 0x922B21);
    p.drawRoundedRect(QRectF(at.x() - 16, at.y() - 2, 32, 8), 3, 3);
    p.drawRoundedRect(QRectF(at.x() - 18, at.y() - 40, 8, 42), 3, 3);
}

void client(QPainter& p, QPointF at) {
    // A customer seated, facing the worker's way or the mirror.
    const bool atSalon = at.x() < 200;
    const int facing = atSalon ? 1 : -1;
    // stool is called with the Back layer directly because this whole function already runs only
    // in Back, through paintProp's default branch.
    if (!atSalon) stool(p, at, Layer::Back, false);
    person(p, rig::Posture::Seated, at, facing, {.top = atSalon ? 0xD5D8DCu : 0xEC7063u, .legs = 0x34495E,
           .over = atSalon ? rig::Over::Coat : rig::Over::None, .overColour = 0x5D6D7E},
           {.hair = atSalon ? rig::Hair::GreyBun : rig::Hair::Ponytail, .skin = atSalon ? kLight : kDark, .hairColour = atSalon ? 0x6E2C00u : 0x1C2833u},
           atSalon ? QPointF() : QPointF(at.x() - 56, 122), atSalon ? QPointF() : QPointF(at.x() - 40, 128), 1, 0);
    if (atSalon) {
        // Locks of cut hair on the floor.
        p.setPen(QPen(rgb(0x6E2C00), 1));
        // Five short strokes 9 apart lie 4 to 6 below the ground line, under the chair.
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(at.x() - 20 + i * 9, G + 6), QPointF(at.x() - 15 + i * 9, G + 4));
    }
}

void mirror(QPainter& p, QPointF at) {
    outlined(p, 0xD4AC0D, 1.2);
    // The frame is 60 by 90 and hangs from the anchor's y, with the glass inset 5. The dressing
    // table's top is at y 140, 4 thick, with an emoji standing on it.
    p.drawRoundedRect(QRectF(at.x() - 30, at.y(), 60, 90), 10, 10);
    outlined(p, 0xD6EAF8, 0.6);
    p.drawRoundedRect(QRectF(at.x() - 25, at.y() + 5, 50, 80), 8, 8);
    table(p, at.x() - 34, at.x() + 34, 140, 0xFDFEFE, 0xBDC3C7, 4);
    emojiAt(p, "1f9f4", QPointF(at.x() - 12, 140), 14);
}

void highChair(QPainter& p, QPointF at) {
    // The toddler in the high chair, the bowl on its tray.
    bar(p, QPointF(at.x() - 18, G), QPointF(at.x() - 10, 120), 2.4, 0xF5B041);
    bar(p, QPointF(at.x() + 18, G), QPointF(at.x() + 10, 120), 2.4, 0xF5B041);
    outlined(p, 0xF5B041);
    p.drawRect(QRectF(at.x() - 14, 116, 28, 5));
    p.drawRect(QRectF(at.x() + 8, 76, 5, 42));
    person(p, rig::Posture::Seated, QPointF(at.x(), 116), -1, {.top = 0x5DADE2, .legs = 0x5DADE2},
           {.hair = rig::Hair::ChildCurls, .skin = kMedium, .hairColour = 0x6E2C00}, QPointF(at.x() - 22, 104), QPointF(at.x() - 16, 100), 0.55);
    outlined(p, 0xF5B041);
    // The tray is drawn after the child so it lies over the child's lap. It runs from y 104 to
    // 108, left of the seat. The bowl is the lower half of a 14 by 12 box, from y 102 to 108,
    // sitting on the tray.
    p.drawRect(QRectF(at.x() - 32, 104, 26, 4));
    outlined(p, 0xFDFEFE);
    p.drawChord(QRectF(at.x() - 28, 96, 14, 12), 180 * 16, 180 * 16);
}

void toys(QPainter& p, QPointF at) {
    // The emoji stands on the ground. The three 9-square blocks are 10 apart from x − 44, and the
    // middle one (i == 1) is drawn 9 higher than the others.
    emojiAt(p, "1f9f8", QPointF(at.x(), G + 2), 28);
    const quint32 c[] = {0xE74C3C, 0x3498DB, 0xF4D03F};
    for (int i = 0; i < 3; ++i) {
        outlined(p, c[i], 0.8);
        p.drawRect(QRectF(at.x() - 44 + i * 10, G - 9 - (i == 1 ? 9 : 0), 9, 9));
    }
}

void manicureTable(QPainter& p, QPointF at) {
    // The top is at y 122. The hand cushion lies on it from 116. Three bottles 6 apart stand on it
    // from x + 22, and the lamp's post rises to y 90 under its shade.
    table(p, at.x() - 26, at.x() + 40, 122, 0xFDFEFE, 0xBDC3C7, 5);
    // The cushion for the hand, the polish bottles, the lamp.
    outlined(p, 0xF5B7B1);
    p.drawRoundedRect(QRectF(at.x() - 6, 116, 24, 6), 3, 3);
    const quint32 c[] = {0xC0392B, 0xE91E63, 0x8E44AD};
    for (int i = 0; i < 3; ++i) {
        outlined(p, c[i], 0.8);
        p.drawRoundedRect(QRectF(at.x() + 22 + i * 6, 112, 5, 10), 1.5, 1.5);
    }
    bar(p, QPointF(at.x() - 20, 122), QPointF(at.x() - 20, 90), 1.8, 0x7F8C8D);
    outlined(p, 0xFDFEFE);
    p.drawChord(QRectF(at.x() - 24, 86, 16, 12), 0, 180 * 16);
}

void armchair(QPainter& p, QPointF at) {
    // The armchair, the elderly person in it with a blanket, the cane by it.
    outlined(p, 0x7D3C98, 1.2);
    // The back is 30 by 56 and rises from 50 above the anchor. The seat is 56 by 14 with its top
    // at the anchor's y, with a leg at each end down to the ground.
    p.drawRoundedRect(QRectF(at.x() - 8, at.y() - 50, 30, 56), 8, 8);
    p.drawRoundedRect(QRectF(at.x() - 34, at.y(), 56, 14), 5, 5);
    p.drawRect(QRectF(at.x() - 34, at.y() + 14, 8, G - at.y() - 14));
    p.drawRect(QRectF(at.x() + 14, at.y() + 14, 8, G - at.y() - 14));
    // The person sits with their base 8 below the seat's top, facing left, with hands on the lap.
    // The blanket is drawn after them, over the lap from 2 above the seat. The cane stands at x +
    // 26 to x + 30 with its curved top at y 116.
    person(p, rig::Posture::Seated, QPointF(at.x(), at.y() + 8), -1, {.top = 0xD98880, .legs = 0x5D6D7E},
           {.hair = rig::Hair::GreyBun, .skin = kLight, .hairColour = 0xE5E7E9}, QPointF(at.x() - 26, at.y() - 6), QPointF(at.x() - 12, at.y() - 4));
    outlined(p, 0x48C9B0, 0.8);
    p.drawRoundedRect(QRectF(at.x() - 34, at.y() - 2, 36, 14), 4, 4);
    bar(p, QPointF(at.x() + 30, G), QPointF(at.x() + 26, 120), 2, 0x6E2C00);
    p.setPen(QPen(rgb(0x6E2C00), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at.x() + 20, 116, 12, 10), 0, 180 * 16);
}

void teaTable(QPainter& p, QPointF at) {
    // The small top is at y 148, 4 thick, and the emoji is anchored at that y so it lies on it.
    table(p, at.x() - 20, at.x() + 20, 148, 0xA04000, 0x6E2C00, 4);
    emojiAt(p, "1f4f0", QPointF(at.x() + 6, 148), 14);
}

void ambulance(QPainter& p, QPointF at) {
    // Seen from the back, its doors open on the stretcher's place inside.
    const QRectF box(at.x() - 40, 50, 90, 120);
    outlined(p, 0xFDFEFE, 1.2);
    p.drawRoundedRect(box, 6, 6);
    outlined(p, 0x5D6D7E);
    p.drawRect(box.adjusted(10, 10, -10, -20));
    outlined(p, 0xFDFEFE, 1);
    p.drawRect(QRectF(box.left() - 20, box.top() + 4, 20, box.height() - 24));
    p.drawRect(QRectF(box.right(), box.top() + 4, 20, box.height() - 24));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x27AE60));
    p.drawRect(QRectF(box.left() - 20, box.top() + 60, 20, 8));
    p.drawRect(QRectF(box.right(), box.top() + 60, 20, 8));
    p.setBrush(rgb(0x2E86C1));
    // The two bars form a cross centred at (box.left() − 10, box.top() + 22): one is 12 by 4 and
    // the other 4 by 12.
    p.drawRect(QRectF(box.left() - 16, box.top() + 20, 12, 4));
    p.drawRect(QRectF(box.left() - 12, box.top() + 16, 4, 12));
    outlined(p, 0x2E86C1);
    // The roof's light bar, 50 wide, sits 8 above the box. The wheels have radius 12 under both
    // corners, and the bumper is 10 above the box's bottom.
    p.drawRect(QRectF(box.left() + 20, box.top() - 8, 50, 8));
    wheel(p, QPointF(box.left() + 4, G - 12), 12);
    wheel(p, QPointF(box.right() - 4, G - 12), 12);
    outlined(p, 0x1C2833);
    p.drawRect(QRectF(box.left() + 10, box.bottom() - 10, 70, 6));
}

void stretcher(QPainter& p, QPointF at) {
    // The stretcher on its wheels, a patient under a blanket; its handle
    // at the worker's end.
    const double top = 134;
    // The frame bar is at y 140, 6 below top. Legs at x − 36 and x + 30 end on casters of radius
    // 4. The handle rises 10 from the frame's left end, at the worker's side.
    bar(p, QPointF(at.x() - 45, top + 6), QPointF(at.x() + 40, top + 6), 2.4, 0x99A3A4);
    for (const double dx : {-36.0, 30.0}) {
        bar(p, QPointF(at.x() + dx, top + 6), QPointF(at.x() + dx, G - 6), 2, 0x99A3A4);
        wheel(p, QPointF(at.x() + dx, G - 4), 4);
    }
    bar(p, QPointF(at.x() - 45, top + 6), QPointF(at.x() - 52, top - 4), 2.4, 0x99A3A4);
    // The patient lying on it: the pillow, the head, the blanket over the
    // body up to the shoulders.
    outlined(p, 0xFDFEFE);
    // The mattress runs from y 128, 86 long. The pillow is at its left end, and the head, radius
    // 8, at (x − 34, 118). The hair is a chord on the head's upper part.
    p.drawRoundedRect(QRectF(at.x() - 46, top - 6, 86, 12), 4, 4);
    outlined(p, 0xEBF5FB, 0.8);
    p.drawRoundedRect(QRectF(at.x() - 46, top - 12, 20, 8), 3, 3);
    outlined(p, kDark);
    p.drawEllipse(QPointF(at.x() - 34, top - 16), 8, 8);
    outlined(p, 0x1C2833);
    p.drawChord(QRectF(at.x() - 42, top - 24, 16, 12), 30 * 16, 150 * 16);
    outlined(p, 0xE74C3C);
    // The blanket is two cubics closed into one shape, from the shoulders at x − 28 to the feet at
    // x + 40, its base along y 130 on the mattress.
    QPainterPath blanket;
    blanket.moveTo(at.x() - 28, top - 4);
    blanket.cubicTo(QPointF(at.x() - 24, top - 16), QPointF(at.x() + 20, top - 14), QPointF(at.x() + 32, top - 12));
    blanket.cubicTo(QPointF(at.x() + 38, top - 18), QPointF(at.x() + 42, top - 10), QPointF(at.x() + 40, top - 4));
    blanket.closeSubpath();
    p.drawPath(blanket);
}

// --- Shops ------------------------------------------------------------

void shopper(QPainter& p, QPointF at) {
    // The shopper stands facing left, with one hand reaching to (x − 28, 120) and the other not
    // posed. The bag emoji stands beside them at 20 above the ground.
    person(p, rig::Posture::Standing, at, -1, {.top = 0x27AE60, .legs = 0x2C3E50},
           {.hair = rig::Hair::Short, .skin = kMedium, .hairColour = 0x1C2833}, QPointF(at.x() - 28, 120), QPointF());
    emojiAt(p, "1f6cd", QPointF(at.x() + 18, G - 20), 22);
}

void garmentRacks(QPainter& p, QPointF at) {
    // The rail is at y 60 between two posts down to the ground. Four hangers 18 apart hold garment
    // emoji 40 below it, and the shoes lie on the ground.
    bar(p, QPointF(at.x() - 40, 60), QPointF(at.x() + 40, 60), 2.4, 0x7F8C8D);
    bar(p, QPointF(at.x() - 38, 60), QPointF(at.x() - 38, G), 2, 0x7F8C8D);
    bar(p, QPointF(at.x() + 38, 60), QPointF(at.x() + 38, G), 2, 0x7F8C8D);
    const char* clothes[] = {"1f455", "1f457", "1f454", "1f455"};
    for (int i = 0; i < 4; ++i) {
        hook(p, QPointF(at.x() - 27 + i * 18, 60));
        emojiAt(p, clothes[i], QPointF(at.x() - 27 + i * 18, 100), 28);
    }
    emojiAt(p, "1f45f", QPointF(at.x() - 20, G), 18);
}

void checkoutLane(QPainter& p, QPointF at, Layer layer) {
    // The checkout across the picture: the cashier's counter and scanner
    // in front of the seat, the belt bringing the shopping, the till.
    const double top = at.y();
    // Back paints the lane's sign on its post at x 280, and a customer standing at x 245 reaching
    // to 8 above the counter, both behind the worker.
    if (layer == Layer::Back) {
        bar(p, QPointF(280, top), QPointF(280, 40), 2, 0x7F8C8D);
        outlined(p, 0x2E86C1);
        p.drawRoundedRect(QRectF(266, 20, 28, 24), 3, 3);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold));
        p.drawText(QRectF(266, 20, 28, 24), Qt::AlignCenter, QStringLiteral("3"));
        // A customer waiting on the far side of the belt.
        person(p, rig::Posture::Standing, QPointF(245, G), -1, {.top = 0x8E44AD, .legs = 0x1B2631},
               {.hair = rig::Hair::GreyBun, .skin = kDark, .hairColour = 0x1C2833}, QPointF(222, top - 8), QPointF(), 1);
    } else if (layer == Layer::Front) {
        // The counter's front down to the floor, the shop's red band on it.
        outlined(p, 0x85929E);
        // The counter's front runs from 6 under top down to 3 below the ground line. Its width,
        // from −5 to 310, overshoots the frame on both sides. Front is painted after the seated
        // worker's body, so this hides the legs.
        p.drawRect(QRectF(-5, top + 6, 315, G + 3 - top - 6));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xD63A2F));
        // The band is 16 under top, the dark plinth at the floor and the 7-thick worktop at top.
        p.drawRect(QRectF(-5, top + 22, 315, 6));
        p.setBrush(rgb(0x2C3E50));
        p.drawRect(QRectF(-5, G - 4, 315, 7));
        outlined(p, 0xD6DBDF);
        p.drawRect(QRectF(-5, top, 315, 7));
        // The belt and the shopping on it, the scanner's glass, the till.
        outlined(p, 0x17202A);
        // The belt starts at x 140 and ends at x 310, lying 6 above top, with two emoji on it and
        // a 12 by 20 divider at x 205.
        p.drawRoundedRect(QRectF(140, top - 6, 170, 7), 2, 2);
        emojiAt(p, "1f956", QPointF(165, top - 5), 26);
        emojiAt(p, "1f345", QPointF(192, top - 5), 16);
        outlined(p, 0xFDFEFE, 0.8);
        p.drawRect(QRectF(205, top - 26, 12, 20));
        outlined(p, 0x1B2631);
        p.drawRect(QRectF(96, top + 1, 28, 5));
        // The scanner's glass is 28 wide at x 96, set into the worktop. Its line runs across the
        // middle, and a translucent beam (alpha 70) rises 24 above it.
        p.setPen(QPen(rgb(0xFF3030), 1));
        p.drawLine(QPointF(98, top + 3.5), QPointF(122, top + 3.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0x30, 0x30, 70));
        p.drawPolygon(QPolygonF({QPointF(100, top + 2), QPointF(120, top + 2), QPointF(116, top - 22), QPointF(104, top - 22)}));
        outlined(p, 0xABB2B9);
        // The till's drawer is at x 20, 14 tall, with its screen 40 to 20 above top on a short
        // stand. The fixed price text is drawn in the screen.
        p.drawRect(QRectF(20, top - 14, 34, 14));
        outlined(p, 0x212F3C);
        p.drawRect(QRectF(26, top - 40, 26, 20));
        bar(p, QPointF(39, top - 20), QPointF(39, top - 14), 3, 0x424949);
        p.setPen(rgb(0x2ECC71));
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 5, QFont::Bold));
        p.drawText(QRectF(26, top - 40, 26, 20), Qt::AlignCenter, QString::fromUtf8("12,50 €"));
    }
}

void palletRack(QPainter& p, QPointF at) {
    // The uprights stand at x − 35 and x + 40, from the ground to y 10. Beams sit at y 70 and y
    // 130, each carrying three 20-square boxes 22 apart that rest 2 above the beam.
    for (const double dx : {-35.0, 40.0}) bar(p, QPointF(at.x() + dx, G), QPointF(at.x() + dx, 10), 3, 0xE67E22);
    for (const double y : {70.0, 130.0}) {
        bar(p, QPointF(at.x() - 35, y), QPointF(at.x() + 40, y), 3, 0x2E86C1);
        for (int i = 0; i < 3; ++i) {
            outlined(p, 0xD4A76A, 0.8);
            p.drawRect(QRectF(at.x() - 30 + i * 22, y - 22, 20, 20));
        }
    }
}

void letterbox(QPainter& p, QPointF at) {
    // The gate's pillar and the letterbox on it, its slot.
    outlined(p, 0xD5D8DC);
    // The pillar runs from y 120 to the ground. The dark plate sits at y 80 to 88 and the box at
    // 100 to 128 with its slot. The fence bars go every 8 from x + 24 while below x 190, from y
    // 140 to the ground.
    p.drawRect(QRectF(at.x() - 6, 120, 30, G - 120));
    outlined(p, 0x1C2833, 0.8);
    p.drawRect(QRectF(at.x() - 16, 80, 40, 8));
    outlined(p, 0x27AE60);
    p.drawRoundedRect(QRectF(at.x() - 14, 100, 34, 28), 3, 3);
    outlined(p, 0x1C2833);
    p.drawRect(QRectF(at.x() - 9, 108, 20, 4));
    p.setPen(QPen(rgb(0x7F8C8D), 1.4));
    for (double x = at.x() + 24; x < 190; x += 8) p.drawLine(QPointF(x, 140), QPointF(x, G));
}

void postBike(QPainter& p, QPointF at) {
    // The yellow delivery bicycle on its stand, the bags of letters on it.
    wheel(p, QPointF(at.x() - 22, G - 14), 14);
    wheel(p, QPointF(at.x() + 26, G - 14), 14);
    p.setPen(QPen(rgb(0xF1C40F), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(at.x() - 22, G - 14), QPointF(at.x(), G - 14), QPointF(at.x() + 18, G - 38), QPointF(at.x() - 8, G - 38), QPointF(at.x(), G - 14)}));
    p.drawLine(QPointF(at.x() + 18, G - 38), QPointF(at.x() + 26, G - 14));
    outlined(p, 0x1F3A93);
    p.drawRect(QRectF(at.x() - 36, G - 44, 24, 20));
    p.drawRect(QRectF(at.x() + 20, G - 52, 20, 16));
    emojiAt(p, "2709", QPointF(at.x() + 30, G - 50), 12);
}

} // namespace

// The pose is solved once, and body and arms are painted from that one solved body, arms last so
// they lie over the torso. In the worker's own picture, other layers are painted between these two
// calls.
void paintPerson(QPainter& p, const rig::Pose& pose, const rig::Outfit& wear, const rig::Looks& looks) {
    const rig::Body b = rig::solve(pose);
    rig::paintBody(p, b, wear, looks);
    rig::paintArms(p, b, wear, looks);
}

// Gives the line a worker rests on when described on this prop: `top` is the line the feet or seat
// are on, and the third field is the floor for a seated worker's feet. Example: a Scaffold
// anchored at (150, 100) gives a top from (104, 100) to (196, 100) and an empty floor. Any prop no
// worker rests on returns nullopt.
std::optional<Rest> propRest(const Placed& pl) {
    const QPointF a = pl.at;
    auto flat = [&](Support kind, double half) {
        return Rest{kind, QLineF(a.x() - half, a.y(), a.x() + half, a.y()), QLineF()};
    };
    // A seat's top is 24 wide, matching the stool's drawn seat. Its floor runs from 50 behind to
    // 60 ahead of the anchor, kSeatToFloor below it, where the feet reach forward.
    auto seat = [&](Support kind) {
        return Rest{kind, QLineF(a.x() - 12, a.y(), a.x() + 12, a.y()),
                    QLineF(a.x() - 50, a.y() + kSeatToFloor, a.x() + 60, a.y() + kSeatToFloor)};
    };
    switch (pl.prop) {
    case Prop::Ladder: return flat(Support::Ladder, 10);
    case Prop::Scaffold: return flat(Support::Scaffold, 46);
    case Prop::RoofBoard: return flat(Support::Roof, 30);
    case Prop::RoofRidge: return flat(Support::Roof, 75);
    // Stool, Chair and CheckoutSeat all give Seat with the same geometry. The five vehicles give
    // Cab with that same geometry too, since each one's anchor is the driver's seat.
    case Prop::Stool:
    case Prop::Chair:
    case Prop::CheckoutSeat: return seat(Support::Seat);
    case Prop::Tractor:
    case Prop::TowerCrane:
    case Prop::Lorry:
    case Prop::Forklift:
    case Prop::Bus: return seat(Support::Cab);
    default: return std::nullopt;
    }
}

void paintProp(QPainter& p, const Placed& pl, Layer layer) {
    const QPointF a = pl.at;
    // The save here and the restore at the end wrap each prop's call. Any pen, brush, clip or
    // transform a drawer leaves behind is dropped before the next prop or layer.
    p.save();
    // Most things are drawn once, behind the worker; the few that come in
    // front say so by their layer.
    const bool back = layer == Layer::Back;
    // The cases from Ladder to CheckoutLane take the layer and choose for themselves what to draw
    // in it. Every other prop reaches the nested switch only when `back` is true, so it is drawn
    // only behind the worker.
    switch (pl.prop) {
    case Prop::None: break;
    case Prop::Ladder: stepLadder(p, a, layer); break;
    case Prop::Scaffold: scaffold(p, a, layer); break;
    case Prop::RoofBoard: roofBoard(p, a, layer); break;
    case Prop::RoofRidge: roofRidge(p, a, layer); break;
    case Prop::TiledRoof: tiledRoof(p, layer); break;
    case Prop::Chimney: chimney(p, a, layer); break;
    case Prop::Stool: stool(p, a, layer, false); break;
    case Prop::Chair: stool(p, a, layer, true); break;
    case Prop::CheckoutSeat: stool(p, a, layer, true); break;
    case Prop::Tractor: tractor(p, a, layer); break;
    case Prop::TowerCrane: towerCrane(p, a, layer); break;
    case Prop::Lorry: lorry(p, a, layer); break;
    case Prop::Trailer: trailer(p, a, layer); break;
    case Prop::Forklift: forklift(p, a, layer); break;
    case Prop::Bus: bus(p, a, layer); break;
    case Prop::Stove: stove(p, a, layer); break;
    case Prop::BreadOven: breadOven(p, a, layer); break;
    case Prop::CheckoutLane: checkoutLane(p, a, layer); break;
    default:
        if (!back) break;
        switch (pl.prop) {
        case Prop::BusStop: busStop(p, a); break;
        case Prop::Hedge: hedge(p, a); break;
        case Prop::Wheelbarrow: wheelbarrow(p, a); break;
        case Prop::Cow: cow(p, a); break;
        case Prop::HayRack: hayRack(p, a); break;
        case Prop::FlowerBuckets: flowerBuckets(p, a); break;
        case Prop::FlowerCounter: flowerCounter(p, a); break;
        case Prop::LettuceRows: lettuceRows(p, a); break;
        case Prop::Crate: crate(p, a); break;
        case Prop::TreeTrunk: treeTrunk(p, a); break;
        case Prop::LogPile: logPile(p, a); break;
        case Prop::BrickWall: brickWall(p, a); break;
        case Prop::MortarTub: mortarTub(p, a); break;
        case Prop::RoofTruss: roofTruss(p, a); break;
        case Prop::StoneBlock: stoneBlock(p, a); break;
        case Prop::StoneChips: stoneChips(p, a); break;
        case Prop::Building: building(p, a); break;
        case Prop::SiteWorker: siteWorker(p, a); break;
        case Prop::Switchboard: switchboard(p, a); break;
        case Prop::Toolbox: toolbox(p, a); break;
        case Prop::Washbasin: washbasin(p, a); break;
        case Prop::HalfPaintedWall: halfPaintedWall(p, a); break;
        case Prop::PaintTray: paintTray(p, a); break;
        case Prop::TiledFloor: tiledFloor(p, a); break;
        case Prop::TileStack: tileStack(p, a); break;
        case Prop::Trestles: trestles(p, a); break;
        case Prop::DoorFrames: doorFrames(p, a); break;
        case Prop::Boiler: boiler(p, a); break;
        // Each machine drawer gets a box 148 tall starting 95 above the ground, so the box's
        // bottom lies 53 below G. The widths and left offsets differ per machine.
        case Prop::WeldingTable: weldingTable(p, QRectF(a.x() - 40, G - 95, 143, 148)); break;
        case Prop::ProductionLine: productionLine(p, QRectF(a.x() - 55, G - 95, 160, 148)); break;
        case Prop::Lathe:
            // The lathe is painted first, then its hand wheel, so the wheel shows on the lathe's
            // front.
            lathe(p, QRectF(a.x() - 55, G - 95, 150, 148));
            latheWheel(p, a);
            break;
        case Prop::TankShell: tankRolls(p, QRectF(a.x() - 55, G - 95, 150, 148)); break;
        case Prop::InjectionPress: injectionPress(p, QRectF(a.x() - 55, G - 95, 150, 148)); break;
        case Prop::PartsBin: partsBin(p, a); break;
        case Prop::PrintingPress: printingPress(p, QRectF(a.x() - 60, G - 95, 155, 148)); break;
        case Prop::PaperStack: paperStack(p, a); break;
        case Prop::ChestOfDrawers: chestOfDrawers(p, a); break;
        case Prop::VarnishTin: varnishTin(p, a); break;
        case Prop::ControlDesk: controlDesk(p, a); break;
        case Prop::JewellerBench: jewellerBench(p, a); break;
        case Prop::RingBoard: ringBoard(p, a); break;
        case Prop::SewingTable: sewingTable(p, a); break;
        case Prop::Mannequin: mannequin(p, a); break;
        case Prop::PotteryWheel: potteryWheel(p, a); break;
        case Prop::PotShelf: potShelf(p, a); break;
        case Prop::LongcaseClock: longcaseClock(p, a); break;
        case Prop::ClockWall: clockWall(p, a); break;
        case Prop::LeatherBench: leatherBench(p, a); break;
        case Prop::BagShelf: bagShelf(p, a); break;
        case Prop::CarOnLift: carOnLift(p, a); break;
        case Prop::DrainPan: drainPan(p, a); break;
        // A 200-long car starting 80 left of the anchor, standing on the ground, with its dent
        // drawn.
        case Prop::DentedCar: car(p, a.x() - 80, G, 200, 0xE74C3C, true); break;
        case Prop::Motorcycle: motorcycle(p, a); break;
        case Prop::BikeStand: bikeStand(p, a); break;
        case Prop::BikeWall: bikeWall(p, a); break;
        case Prop::SolderingBench: solderingBench(p, a); break;
        case Prop::Oscilloscope: oscilloscope(p, a); break;
        case Prop::HalfPaintedCar: halfPaintedCar(p, a); break;
        case Prop::PanRail: panRail(p, a); break;
        case Prop::BreadRack: breadRack(p, a); break;
        case Prop::CakeBench: cakeBench(p, a); break;
        case Prop::DiningTable: diningTable(p, a); break;
        case Prop::Customers: customers(p, a); break;
        case Prop::ButcherBlock: butcherBlock(p, a); break;
        case Prop::MeatRail: meatRail(p, a); break;
        case Prop::FishCounter: fishCounter(p, a); break;
        case Prop::Scales: scales(p, a); break;
        case Prop::CleaningTrolley: cleaningTrolley(p, a); break;
        case Prop::WetFloorSign: wetFloorSign(p, a); break;
        case Prop::ShopWindow: shopWindow(p, a); break;
        case Prop::Bucket: bucket(p, a); break;
        case Prop::Washers: washers(p, a); break;
        case Prop::LaundryCart: laundryCart(p, a); break;
        case Prop::TowelShelf: towelShelf(p, a); break;
        case Prop::FlatsEntrance: flatsEntrance(p, a); break;
        case Prop::WheelieBin: wheelieBin(p, a); break;
        case Prop::IroningBoard: ironingBoard(p, a); break;
        case Prop::ClothesRail: clothesRail(p, a); break;
        case Prop::Handrail: handrail(p, a); break;
        case Prop::Patient: patient(p, a); break;
        case Prop::SalonChair: salonChair(p, a); break;
        case Prop::Client: client(p, a); break;
        case Prop::Mirror: mirror(p, a); break;
        case Prop::HighChair: highChair(p, a); break;
        case Prop::Toys: toys(p, a); break;
        case Prop::ManicureTable: manicureTable(p, a); break;
        case Prop::Armchair: armchair(p, a); break;
        case Prop::TeaTable: teaTable(p, a); break;
        case Prop::Ambulance: ambulance(p, a); break;
        case Prop::Stretcher: stretcher(p, a); break;
        case Prop::Shopper: shopper(p, a); break;
        case Prop::GarmentRacks: garmentRacks(p, a); break;
        case Prop::PalletRack: palletRack(p, a); break;
        case Prop::Letterbox: letterbox(p, a); break;
        case Prop::PostBike: postBike(p, a); break;
        // A prop not listed in either switch draws nothing.
        default: break;
        }
        break;
    }
    p.restore();
}

} // namespace questionnaire::jobdraw
