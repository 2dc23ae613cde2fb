// The posable person: solving the pose, then drawing it in flat colours
// with darker outlines, the way the suite's emoji are drawn.
#include "assets/questionnaire/figure.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace questionnaire::rig {

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor colour(quint32 v) { return QColor::fromRgb(v); }
// Every outline is the fill colour darkened by 165 percent, so a shape's edge always matches its
// fill.
QColor line(const QColor& c) { return c.darker(165); }

double length(QPointF v) { return std::hypot(v.x(), v.y()); }

// A two-bone chain from `from` towards `target`: the joint between the
// bones is the one `prefer` ranks higher of the two solutions; a target
// farther than both bones end to end leaves the end short of it.
template <typename Prefer>
void twoBone(QPointF from, QPointF target, double first, double second, Prefer prefer, QPointF& joint,
             QPointF& end) {
    // A target on top of the start point gets a straight-down direction and a tiny distance,
    // avoiding a division by zero.
    QPointF d = target - from;
    double dist = length(d);
    if (dist < 1e-6) d = {0, 1}, dist = 1e-6;
    const QPointF unit = d / dist;
    // The reach is clamped just short of both bones fully straight and just past fully folded.
    // This keeps the acos argument valid and never lays the joint exactly on the line.
    const double longest = (first + second) * 0.999, shortest = std::abs(first - second) + 0.01;
    const double reach = std::clamp(dist, shortest, longest);
    // When the target is out of range, end lands at the clamped reach along the same direction,
    // short of it or pushed out beyond it.
    end = reach == dist ? target : from + unit * reach;
    // The law of cosines gives the angle at from between the target direction and the first bone.
    // With bones 3 and 4 and reach 5, cosA is (9 + 25 - 16) / 30 = 0.6, so a is about 53 degrees.
    const double cosA = std::clamp((first * first + reach * reach - second * second) / (2 * first * reach), -1.0, 1.0);
    const double a = std::acos(cosA), base = std::atan2(unit.y(), unit.x());
    const QPointF j1 = from + QPointF(std::cos(base + a), std::sin(base + a)) * first;
    const QPointF j2 = from + QPointF(std::cos(base - a), std::sin(base - a)) * first;
    // The two joint positions mirror each other across the from-to-end line. The higher score
    // wins, and a tie keeps j1.
    joint = prefer(j1) >= prefer(j2) ? j1 : j2;
}

// A limb or any stroke: its outline, then its colour.
void stroke(QPainter& p, const QPolygonF& pts, double width, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    // The darker pen, 1.6 wider, is drawn first, so about 0.8 pixels of outline show on each side
    // of the coloured stroke.
    p.setPen(QPen(line(c), width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(pts);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(pts);
}

// Sets both pen and brush for the shapes drawn after it, until the next call changes them.
void filled(QPainter& p, const QColor& c) {
    p.setPen(QPen(line(c), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
}

// Overalls colour the legs; coats and tunics colour the sleeves, and otherwise each uses the plain
// clothing colour.
QColor legColour(const Outfit& o) { return colour(o.over == Over::Overalls ? o.overColour : o.legs); }
QColor sleeveColour(const Outfit& o) {
    return colour(o.over == Over::Coat || o.over == Over::Tunic ? o.overColour : o.top);
}

} // namespace

// Declared ahead so that paintBody can draw the far arm before the head.
void paintArm(QPainter& p, const Body& b, const Outfit& o, const Looks& l, int s);

Body solve(const Pose& ps) {
    Body b;
    const double k = ps.scale;
    // Facing is reduced to 1 or -1; zero counts as facing right.
    const int f = ps.facing >= 0 ? 1 : -1;
    b.facing = f;
    b.scale = k;
    // Heads grow 15 percent when the figure is scaled below 1.
    b.headRadius = kHeadRadius * k * (k < 1 ? 1.15 : 1.0);
    b.limb = 8 * k;
    b.handRadius = 4.2 * k;
    const double thigh = kThigh * k, shin = kShin * k;
    // Knees prefer the solution farther in the facing direction, so they bend forwards.
    auto forward = [f](QPointF j) { return j.x() * f; };
    double angle = ps.lean;
    switch (ps.posture) {
    case Posture::Standing:
    case Posture::Bending: {
        const bool bend = ps.posture == Posture::Bending;
        b.foot[0] = ps.base + QPointF(-5 * k, 0);
        b.foot[1] = ps.base + QPointF(5 * k, 0);
        // Standing puts the hip at 0.985 of the full leg, so the knees bend slightly. Bending
        // lowers it to 0.95 and shifts it 7 units back.
        b.hip = ps.base + QPointF(bend ? -f * 7 * k : 0, -(thigh + shin) * (bend ? 0.95 : 0.985));
        // Each foot is both the target and the end, so a foot out of reach is moved to where the
        // leg actually ends.
        for (int i = 0; i < 2; ++i) twoBone(b.hip, b.foot[i], thigh, shin, forward, b.knee[i], b.foot[i]);
        if (bend) angle += 55;
        break;
    }
    case Posture::Kneeling: {
        // The back knee on the ground at the base, its shin lying behind;
        // the front foot flat ahead, its knee up.
        b.knee[0] = ps.base;
        // The back shin lies flat behind the grounded knee, and the hip sits a thigh's length
        // above, 3 units forward. The front leg is solved towards a point 21 units ahead on the
        // ground.
        b.foot[0] = ps.base + QPointF(-f * shin, 0);
        b.hip = ps.base + QPointF(f * 3 * k, -thigh);
        twoBone(b.hip, ps.base + QPointF(f * 21 * k, 0), thigh, shin, forward, b.knee[1], b.foot[1]);
        angle += 8;
        break;
    }
    // Seated legs are not solved: thighs run level forwards from the hip and shins drop straight
    // down, 2 units forward.
    case Posture::Seated:
        b.hip = ps.base;
        for (int i = 0; i < 2; ++i) {
            b.knee[i] = b.hip + QPointF(f * thigh, 0);
            b.foot[i] = b.knee[i] + QPointF(f * 2 * k, shin);
        }
        break;
    }
    // Lean and the posture's extra tilt are in degrees until converted here.
    b.torsoAngle = angle * kPi / 180.0;
    // Unit vector along the torso: angle 0 gives (0, -1), straight up. A positive angle tilts
    // towards the facing side; with f = 1 and 90 degrees it is (1, 0).
    const QPointF up(f * std::sin(b.torsoAngle), -std::cos(b.torsoAngle));
    b.neck = b.hip + up * (kTorso * k);
    // The head centre sits above the neck by the neck length plus 0.92 of its radius, so the head
    // slightly overlaps the neck.
    b.head = b.neck + up * (kNeck * k) + QPointF(0, -b.headRadius * 0.92);
    const QPointF across(-up.y(), up.x());  // to the right of the picture when upright
    // Shoulder half-width shrinks with the lean, but not below 0.45 of 12.5 units. At 55 degrees,
    // cos is about 0.57, giving about 7.2 units.
    const double half = 12.5 * k * std::max(0.45, std::cos(b.torsoAngle));
    const QPointF shoulderLine = b.neck - up * (3.5 * k);
    b.shoulder[Left] = shoulderLine - across * half * f;
    b.shoulder[Right] = shoulderLine + across * half * f;
    if (f < 0) std::swap(b.shoulder[Left], b.shoulder[Right]);
    // After this swap, Left is always the shoulder with the smaller x, whatever the facing.
    if (b.shoulder[Left].x() > b.shoulder[Right].x()) std::swap(b.shoulder[Left], b.shoulder[Right]);
    // Elbows prefer the lower solution, so arms bend downwards.
    auto lower = [](QPointF j) { return j.y(); };
    for (int s = 0; s < 2; ++s) {
        // A relaxed arm aims 4 units outwards and 0.93 of the arm's length below its shoulder. A
        // reaching arm aims at the pose's hand instead.
        const QPointF hang = b.shoulder[s] + QPointF((s == Right ? 4 : -4) * k, (kUpperArm + kForearm) * k * 0.93);
        twoBone(b.shoulder[s], ps.reaching[s] ? ps.hand[s] : hang, kUpperArm * k, kForearm * k, lower, b.elbow[s],
                b.hand[s]);
    }
    return b;
}

// The head's extent, including whatever it wears. A ponytail widens the side behind the face, a
// loupe the side in front, and tall hats raise the top.
QRectF headBox(const Body& b, const Outfit& o, const Looks& l) {
    const double r = b.headRadius;
    double top = b.head.y() - r * 1.12;
    switch (o.hat) {
    case Hat::ChefHat: top = b.head.y() - r * 2.35; break;
    case Hat::TopHat: top = b.head.y() - r * 2.15; break;
    case Hat::Helmet: top = b.head.y() - r * 1.25; break;
    case Hat::Beanie: top = b.head.y() - r * 1.35; break;
    default: break;
    }
    double left = b.head.x() - r * 1.3, right = b.head.x() + r * 1.3;
    // Facing right, the ponytail pushes left out to 1.75 radii behind the centre; facing left it
    // pushes right out instead.
    if (l.hair == Hair::Ponytail) (b.facing > 0 ? left : right) = b.head.x() - b.facing * r * 1.75;
    if (o.loupe) (b.facing > 0 ? right : left) = b.head.x() + b.facing * r * 1.45;
    if (left > right) std::swap(left, right);
    // A ponytail hangs lower, so the box reaches 1.6 radii below the centre instead of 1.25.
    return QRectF(QPointF(left, top), QPointF(right, b.head.y() + r * (l.hair == Hair::Ponytail ? 1.6 : 1.25)));
}

QRectF bounds(const Body& b, const Outfit& o, const Looks& l) {
    QRectF r = headBox(b, o, l);
    const double pad = b.limb;
    // Each joint adds a square reaching one limb width around it, covering the stroke drawn
    // through it.
    for (const QPointF& pt : {b.hip, b.neck, b.shoulder[0], b.shoulder[1], b.elbow[0], b.elbow[1], b.hand[0],
                              b.hand[1], b.knee[0], b.knee[1], b.foot[0], b.foot[1]})
        r |= QRectF(pt - QPointF(pad, pad), pt + QPointF(pad, pad));
    // The shoes reach past the feet; the torso's hips and what hangs from
    // them (a coat to the knees) past the hip joint.
    const double k = b.scale;
    for (const QPointF& ft : {b.foot[0], b.foot[1]})
        r |= QRectF(ft + QPointF(-9 * k, -6 * k), ft + QPointF(9 * k, 2 * k));
    const bool hangsLow = o.over == Over::Coat || o.over == Over::Apron || o.over == Over::Tunic;
    // Long garments add 34 units below the hip's top edge; the others add 10.
    r |= QRectF(b.hip.x() - 15 * k, b.hip.y() - 6 * k, 30 * k, (hangsLow ? 34 : 10) * k);
    return r;
}

// Back hair, face, front hair, features, loupe, then hat: each layer is painted over the ones
// before it.
void paintHead(QPainter& p, const Body& b, const Outfit& o, const Looks& l) {
    const double r = b.headRadius;
    const int f = b.facing;
    const QPointF c = b.head;
    const QColor hair = colour(l.hairColour), skin = colour(l.skin);
    // A welding mask does not count as covering, so hair is still drawn under it.
    const bool covered = o.hat == Hat::Helmet || o.hat == Hat::Cap || o.hat == Hat::ChefHat ||
                         o.hat == Hat::TopHat || o.hat == Hat::Beanie;
    // Behind the head: the ponytail and its tie, or a bun.
    if (l.hair == Hair::Ponytail) {
        filled(p, hair);
        QPainterPath tail;
        // The ponytail's root lies behind the head, opposite the facing, and slightly above the
        // centre. The red tie is drawn over it.
        const QPointF root = c + QPointF(-f * r * 0.85, -r * 0.35);
        tail.moveTo(root + QPointF(0, -r * 0.35));
        tail.cubicTo(root + QPointF(-f * r * 1.2, -r * 0.2), root + QPointF(-f * r * 1.05, r * 1.2),
                     root + QPointF(-f * r * 0.35, r * 1.85));
        tail.cubicTo(root + QPointF(-f * r * 0.2, r * 1.1), root + QPointF(f * r * 0.05, r * 0.5),
                     root + QPointF(f * r * 0.2, r * 0.25));
        tail.closeSubpath();
        p.drawPath(tail);
        filled(p, colour(0xE74C3C));
        p.drawEllipse(root + QPointF(-f * r * 0.12, -r * 0.05), r * 0.2, r * 0.2);
    } else if (l.hair == Hair::GreyBun) {
        filled(p, hair);
        p.drawEllipse(c + QPointF(-f * r * 0.55, -r * 0.95), r * 0.4, r * 0.35);
    }
    // The face.
    filled(p, skin);
    p.drawEllipse(c, r, r);
    // The hair over the forehead.
    if (!covered) {
        filled(p, hair);
        // Two percent larger than the head, so the hair overhangs the face's outline.
        const QRectF box(c.x() - r * 1.02, c.y() - r * 1.06, r * 2.04, r * 2.04);
        switch (l.hair) {
        case Hair::Ponytail: {
            // Drawn back over the head, parted on the side it faces.
            QPainterPath cap;
            cap.moveTo(c + QPointF(-r * 1.0, r * 0.05));
            // A negative span runs clockwise on screen: from the leftmost point over the top to
            // the rightmost.
            cap.arcTo(box, 180, -180);
            cap.lineTo(c + QPointF(r * 1.0, r * 0.05));
            // The hairline dips towards the facing side, making a side parting.
            cap.cubicTo(c + QPointF(r * 0.75, -r * 0.35), c + QPointF(r * 0.2 * f, -r * 0.55),
                        c + QPointF(-r * 0.1 * f, -r * 0.45));
            cap.cubicTo(c + QPointF(-r * 0.5, -r * 0.5), c + QPointF(-r * 0.85, -r * 0.3), c + QPointF(-r * 1.0, r * 0.05));
            p.drawPath(cap);
            break;
        }
        case Hair::Short:
        case Hair::GreyBun: {
            QPainterPath cap;
            cap.moveTo(c + QPointF(-r * 0.98, -r * 0.15));
            // Short hair and buns cover 170 to 10 degrees, leaving the sides of the face bare.
            cap.arcTo(box, 170, -160);
            cap.lineTo(c + QPointF(r * 0.98, -r * 0.15));
            cap.cubicTo(c + QPointF(r * 0.6, -r * 0.55), c + QPointF(-r * 0.6, -r * 0.55), c + QPointF(-r * 0.98, -r * 0.15));
            p.drawPath(cap);
            break;
        }
        case Hair::ChildCurls:
            // Five curls at spacings of 0.35 radii, from 0.7 radii left of centre to 0.7 right.
            for (int i = 0; i < 5; ++i) p.drawEllipse(c + QPointF(-r * 0.7 + i * r * 0.35, -r * 0.85), r * 0.3, r * 0.28);
            break;
        case Hair::Bald:
            // Only two tufts above the ears.
            for (const double side : {-1.0, 1.0}) p.drawEllipse(c + QPointF(side * r * 0.85, -r * 0.15), r * 0.25, r * 0.4);
            break;
        }
    } else if (l.hair == Hair::Ponytail || l.hair == Hair::Short) {
        // Under a hat: the hair shows at the temple on the back side.
        filled(p, hair);
        p.drawEllipse(c + QPointF(-f * r * 0.82, -r * 0.2), r * 0.28, r * 0.42);
    }
    // The eyes and the smile, turned a little the way the person faces.
    const QColor feature = colour(0x664500);
    // Eyes and mouth shift 0.22 radii towards the facing side to suggest the turn.
    const double turn = f * r * 0.22;
    if (o.hat != Hat::WeldingMask) {
        p.setPen(Qt::NoPen);
        p.setBrush(feature);
        for (const double side : {-1.0, 1.0})
            p.drawEllipse(c + QPointF(turn + side * r * 0.36, -r * 0.02), r * 0.12, r * 0.16);
        p.setPen(QPen(feature, std::max(0.8, r * 0.11), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree; 200 to 340 degrees is the lower arc, a smile.
        p.drawArc(QRectF(c.x() + turn - r * 0.32, c.y() + r * 0.12, r * 0.64, r * 0.45), 200 * 16, 140 * 16);
    }
    if (o.loupe) {
        const QPointF eye = c + QPointF(turn + f * r * 0.36, -r * 0.02);
        filled(p, colour(0x1C2833));
        p.save();
        p.translate(eye);
        // The loupe sits on the front eye and extends outwards, from -0.3 to 0.75 radii facing
        // right, mirrored facing left.
        p.drawRoundedRect(QRectF(f > 0 ? -r * 0.3 : -r * 0.75, -r * 0.3, r * 1.05, r * 0.6), r * 0.15, r * 0.15);
        p.restore();
    }
    // The hat.
    const QColor hat = colour(o.hatColour);
    // Each hat's top edge matches the top headBox reserves for it.
    switch (o.hat) {
    case Hat::None: break;
    case Hat::Helmet:
        filled(p, hat);
        // Spans 0 to 180 degrees, keeping the ellipse's upper half as the shell.
        p.drawChord(QRectF(c.x() - r * 1.08, c.y() - r * 1.25, r * 2.16, r * 2.0), 0, 180 * 16);
        p.drawRoundedRect(QRectF(c.x() - r * 1.3, c.y() - r * 0.32, r * 2.6, r * 0.3), r * 0.12, r * 0.12);
        p.setPen(QPen(hat.lighter(130), r * 0.18, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x(), c.y() - r * 1.15), QPointF(c.x(), c.y() - r * 0.45));
        break;
    case Hat::Cap:
    case Hat::Beanie:
        filled(p, hat);
        p.drawChord(QRectF(c.x() - r * 1.05, c.y() - r * (o.hat == Hat::Beanie ? 1.35 : 1.12), r * 2.1, r * 2.1), 0,
                    180 * 16);
        if (o.hat == Hat::Cap)
            p.drawEllipse(QPointF(c.x() + f * r * 0.95, c.y() - r * 0.08), r * 0.62, r * 0.16);
        else
            p.drawRect(QRectF(c.x() - r * 1.08, c.y() - r * 0.42, r * 2.16, r * 0.38));
        break;
    case Hat::ChefHat:
        filled(p, colour(0xFFFFFF));
        p.drawEllipse(QRectF(c.x() - r * 1.05, c.y() - r * 2.35, r * 2.1, r * 1.3));
        p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 1.55, r * 1.7, r * 1.1));
        break;
    case Hat::TopHat:
        filled(p, colour(0x1C2833));
        p.drawRect(QRectF(c.x() - r * 0.72, c.y() - r * 2.15, r * 1.44, r * 1.5));
        p.drawEllipse(QPointF(c.x(), c.y() - r * 0.68), r * 1.25, r * 0.22);
        break;
    case Hat::WeldingMask: {
        filled(p, colour(0x37474F));
        p.drawRoundedRect(QRectF(c.x() - r * 0.95 + f * r * 0.2, c.y() - r * 0.85, r * 1.9, r * 1.85), r * 0.45,
                          r * 0.45);
        filled(p, colour(0x145A32));
        p.drawRect(QRectF(c.x() - r * 0.55 + f * r * 0.2, c.y() - r * 0.3, r * 1.1, r * 0.35));
        break;
    }
    }
}

// Legs and shoes, then the torso and its garment, then the far arm, neck and head. The near arm
// and both hands are left to paintArms.
void paintBody(QPainter& p, const Body& b, const Outfit& o, const Looks& l) {
    const double k = b.scale;
    const int f = b.facing;
    const QColor legs = legColour(o), shoe = colour(0x2C3E50), skin = colour(l.skin);
    // The legs, the back one first, and the shoes pointing the way the
    // person faces.
    for (int i = 0; i < 2; ++i) {
        stroke(p, QPolygonF({b.hip + QPointF((i ? 3 : -3) * k, 0), b.knee[i], b.foot[i]}), 9.5 * k, legs);
        filled(p, shoe);
        // Each shoe is shifted 3 units towards the facing side, so it points forward.
        p.drawRoundedRect(QRectF(b.foot[i].x() - 5 * k + f * 3 * k, b.foot[i].y() - 4.5 * k, 11 * k, 5 * k), 2.2 * k,
                          2.2 * k);
    }
    // The torso, in its own frame: the hips at the origin, up along -y.
    const double T = kTorso * k, squeeze = std::max(0.5, std::cos(b.torsoAngle));
    // A knee at about hip height means seated; long garments then shorten to a lap.
    const bool seated = std::abs(b.knee[0].y() - b.hip.y()) < 4 * k;
    p.save();
    p.translate(b.hip);
    // Rotating by the facing times the lean makes local -y run along the up vector from solve.
    p.rotate(f * b.torsoAngle * 180.0 / kPi);
    // Takes y values and half-widths in the torso frame, with widths scaled by the lean.
    auto trapezoid = [&](double top, double topHalf, double bottom, double bottomHalf) {
        return QPolygonF({QPointF(-topHalf * squeeze, top), QPointF(topHalf * squeeze, top),
                          QPointF(bottomHalf * squeeze, bottom), QPointF(-bottomHalf * squeeze, bottom)});
    };
    filled(p, colour(o.top));
    // The shirt runs from just above the neck to 3 units below the hip.
    p.drawPolygon(trapezoid(-T - 1 * k, 13.5 * k, 3 * k, 10.5 * k));
    switch (o.over) {
    case Over::None: break;
    case Over::Tunic:
    case Over::Coat: {
        // A coat falls 30 units below the hip and a tunic 15, both 6 when seated.
        const double hem = seated ? 6 * k : (o.over == Over::Coat ? 30 * k : 15 * k);
        filled(p, colour(o.overColour));
        p.drawPolygon(trapezoid(-T - 1 * k, 13.5 * k, hem, 12.5 * k));
        p.setPen(QPen(line(colour(o.overColour)), 0.8));
        p.drawLine(QPointF(0, -T + 4 * k), QPointF(0, hem));
        // The collar's V, in the colour underneath.
        filled(p, colour(o.top));
        p.drawPolygon(QPolygonF({QPointF(-4 * k, -T - 1 * k), QPointF(4 * k, -T - 1 * k), QPointF(0, -T + 6 * k)}));
        break;
    }
    case Over::Apron: {
        const double hem = seated ? 5 * k : 24 * k;
        filled(p, colour(o.overColour));
        // The bib starts at 0.62 of the torso height; its straps run up to the shoulders.
        p.drawPolygon(trapezoid(-T * 0.62, 7.5 * k, hem, 10 * k));
        p.setPen(QPen(line(colour(o.overColour)), 1.2 * k));
        p.drawLine(QPointF(-6 * k * squeeze, -T * 0.62), QPointF(-4 * k * squeeze, -T));
        p.drawLine(QPointF(6 * k * squeeze, -T * 0.62), QPointF(4 * k * squeeze, -T));
        break;
    }
    case Over::Overalls: {
        filled(p, colour(o.overColour));
        p.drawPolygon(trapezoid(-T * 0.6, 7.5 * k, 3 * k, 10.5 * k));
        p.setPen(QPen(colour(o.overColour).darker(115), 2 * k));
        p.drawLine(QPointF(-6 * k * squeeze, -T * 0.6), QPointF(-8 * k * squeeze, -T));
        p.drawLine(QPointF(6 * k * squeeze, -T * 0.6), QPointF(8 * k * squeeze, -T));
        break;
    }
    case Over::HiVis: {
        filled(p, colour(o.overColour));
        for (const double side : {-1.0, 1.0})
            p.drawPolygon(QPolygonF({QPointF(side * 3 * k * squeeze, -T - 1 * k), QPointF(side * 13.5 * k * squeeze, -T - 1 * k),
                                     QPointF(side * 10.5 * k * squeeze, 3 * k), QPointF(side * 3 * k * squeeze, 3 * k)}));
        p.setPen(Qt::NoPen);
        p.setBrush(colour(0xF7F9F9));
        // Reflective strips sit at 0.4 and 0.15 of the torso height.
        for (const double y : {-T * 0.4, -T * 0.15})
            for (const double side : {-1.0, 1.0})
                p.drawRect(QRectF(side > 0 ? 3 * k * squeeze : -12.5 * k * squeeze, y, 9.5 * k * squeeze, 2.6 * k));
        break;
    }
    }
    p.restore();
    // The far arm, behind the head; the neck and the head.
    paintArm(p, b, o, l, b.facing > 0 ? Left : Right);
    filled(p, skin);
    p.drawRect(QRectF(b.neck.x() - 3 * k, b.neck.y() - 3 * k, 6 * k, 5 * k));
    paintHead(p, b, o, l);
}

// One arm without its hand: the sleeve, the forearm, the cuff.
void paintArm(QPainter& p, const Body& b, const Outfit& o, const Looks& l, int s) {
    const QColor sleeve = sleeveColour(o), skin = colour(l.skin);
    // A short sleeve ends at the elbow; a long one ends 45 percent of the way down the forearm.
    const QPointF cuff = o.shortSleeves ? b.elbow[s] : b.elbow[s] + (b.hand[s] - b.elbow[s]) * 0.45;
    stroke(p, QPolygonF({b.shoulder[s], b.elbow[s], cuff}), b.limb, sleeve);
    stroke(p, QPolygonF({cuff, b.hand[s]}), b.limb * 0.8, skin);
    // The sleeve's lower part is drawn again on top, so the skin stroke's round end at the cuff
    // disappears under it.
    if (!o.shortSleeves) stroke(p, QPolygonF({b.elbow[s], cuff}), b.limb * 0.92, sleeve);
}

void paintArms(QPainter& p, const Body& b, const Outfit& o, const Looks& l) {
    // The near arm (the back one is drawn with the body, behind the head),
    // then both hands: a hand is never hidden by the other arm.
    paintArm(p, b, o, l, b.facing > 0 ? Right : Left);
    // Hands go on last, over both arms.
    for (int s = 0; s < 2; ++s) {
        filled(p, colour(l.skin));
        p.drawEllipse(b.hand[s], b.handRadius, b.handRadius);
    }
}

} // namespace questionnaire::rig
