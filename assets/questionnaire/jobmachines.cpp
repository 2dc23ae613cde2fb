// The machines of the workshops and factories, each drawn in a rectangle
// of the logical frame (the work's width and height): the welding table,
// the production line, the lathe, the plate rolls, the injection press, the
// printing press and the sewing machine.
#include "assets/questionnaire/jobdraw.h"

#include <QPainterPath>

#include <cmath>

namespace questionnaire::jobdraw {

// A welding table, two steel plates joined by a glowing seam, the mask on its hook and the gas bottles.
void weldingTable(QPainter& p, const QRectF& r) {
    p.save();
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // A welding table, two steel plates joined by a glowing seam, the
    // mask on its hook and the gas bottles with their hose.
    const double u = w / 143.0;
    p.setPen(Qt::NoPen);
    const QColor bottles[] = {rgb(0x2E7D32), rgb(0x37474F)};
    for (int i = 0; i < 2; ++i) {
        const QRectF b(x + w * (0.78 + i * 0.11), y + h * 0.12, w * 0.10, h * 0.76);
        p.setBrush(bottles[i]);
        p.drawRoundedRect(b, b.width() / 2, b.width() / 2);
        p.setBrush(rgb(0x9EA7AD));
        p.drawRect(QRectF(b.center().x() - b.width() * 0.2, b.top() - h * 0.05, b.width() * 0.4, h * 0.06));
    }
    p.setPen(QPen(rgb(0x1C1C1C), 2.5 * u, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath hose;
    hose.moveTo(x + w * 0.83, y + h * 0.08);
    hose.cubicTo(x + w * 0.70, y + h * 0.05, x + w * 0.74, y + h * 0.95, x + w * 0.40, y + h * 0.97);
    hose.lineTo(x - w * 0.10, y + h * 0.97);
    p.drawPath(hose);
    // The mask, hung on the wall.
    const QRectF mask(x + w * 0.42, y - h * 0.05, w * 0.26, h * 0.34);
    p.setPen(QPen(rgb(0x1F2A30), 1.5 * u));
    p.setBrush(rgb(0x37474F));
    p.drawRoundedRect(mask, mask.width() * 0.35, mask.width() * 0.35);
    p.setBrush(rgb(0x145A32));
    p.drawRect(QRectF(mask.left() + mask.width() * 0.18, mask.top() + mask.height() * 0.30, mask.width() * 0.64,
                      mask.height() * 0.22));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2 * u));
    p.drawLine(QPointF(mask.left() + mask.width() * 0.25, mask.top() + mask.height() * 0.35),
               QPointF(mask.left() + mask.width() * 0.45, mask.top() + mask.height() * 0.35));
    // The table and the two plates.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x2C3E50));
    p.drawRect(QRectF(x - w * 0.05, y + h * 0.66, w * 0.80, h * 0.06));
    p.drawRect(QRectF(x, y + h * 0.72, w * 0.05, h * 0.24));
    p.drawRect(QRectF(x + w * 0.62, y + h * 0.72, w * 0.05, h * 0.24));
    p.setBrush(rgb(0x8C99A6));
    p.drawRect(QRectF(x + w * 0.02, y + h * 0.60, w * 0.62, h * 0.06));
    p.setBrush(rgb(0xA9B4BE));
    p.drawRect(QRectF(x + w * 0.30, y + h * 0.36, w * 0.06, h * 0.24));
    // The seam: a bead already laid, then the arc.
    p.setPen(QPen(rgb(0x7E5A3A), 1.2 * u));
    p.setBrush(rgb(0xB08A5A));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(x + w * (0.39 + i * 0.045), y + h * 0.59), w * 0.03, h * 0.025);
    const QPointF arc(x + w * 0.37, y + h * 0.59);
    QRadialGradient glow(arc, w * 0.22);
    glow.setColorAt(0, QColor(255, 255, 255, 255));
    glow.setColorAt(0.15, QColor(255, 250, 200, 230));
    glow.setColorAt(0.5, QColor(255, 200, 80, 90));
    glow.setColorAt(1, QColor(255, 180, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(arc, w * 0.22, w * 0.22);
    for (int i = 0; i < 28; ++i) {
        const double a = (190 + i * 5.8) * 3.14159265358979323846 / 180.0, len = w * (0.16 + 0.16 * ((i * 7) % 5) / 5.0);
        const QPointF tip = arc + QPointF(std::cos(a) * len, std::sin(a) * len);
        p.setPen(QPen(i % 2 ? rgb(0xF39C12) : rgb(0xFFE066), 1.5 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(arc + QPointF(std::cos(a) * len * 0.35, std::sin(a) * len * 0.35), tip);
    }
    // Sparks falling off the table's edge.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFB030));
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(x + w * (0.50 + 0.035 * i), y + h * (0.72 + 0.035 * ((i * 3) % 5))), 1.3 * u,
                      1.3 * u);
    p.restore();
}

// A production line: the conveyor, the machine and its screen.
void productionLine(QPainter& p, const QRectF& r) {
    p.save();
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // A production line: bottles on a belt through a filling machine,
    // its signal light and the operator's control panel.
    const double u = w / 143.0;
    const double left = x - w * 0.08, right = x + w;
    const QRectF belt(left, y + h * 0.66, right - left, h * 0.07);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x7F8C8D));
    p.drawRect(QRectF(left + w * 0.05, belt.bottom(), w * 0.05, y + h - belt.bottom()));
    p.drawRect(QRectF(right - w * 0.10, belt.bottom(), w * 0.05, y + h - belt.bottom()));
    p.setPen(QPen(rgb(0x1C2833), 1.5 * u));
    p.setBrush(rgb(0x2C3E50));
    p.drawRoundedRect(belt, belt.height() / 2, belt.height() / 2);
    p.setPen(QPen(rgb(0xF4D03F), 1.5 * u));
    for (int i = 0; i < 5; ++i) {
        const double cx = left + (right - left) * (0.12 + i * 0.2);
        p.drawLine(QPointF(cx, belt.top() + 2 * u), QPointF(cx + w * 0.03, belt.center().y()));
        p.drawLine(QPointF(cx + w * 0.03, belt.center().y()), QPointF(cx, belt.bottom() - 2 * u));
    }
    // The bottles, all alike.
    for (int i = 0; i < 5; ++i) {
        const double bx = left + (right - left) * (0.04 + i * 0.2), bw = w * 0.09, bh = h * 0.20;
        p.setPen(QPen(rgb(0x117A65), 1 * u));
        p.setBrush(rgb(0x48C9B0));
        p.drawRoundedRect(QRectF(bx, belt.top() - bh, bw, bh * 0.78), 2 * u, 2 * u);
        p.drawRect(QRectF(bx + bw * 0.3, belt.top() - bh * 1.02, bw * 0.4, bh * 0.26));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xE74C3C));
        p.drawRect(QRectF(bx + bw * 0.25, belt.top() - bh * 1.10, bw * 0.5, bh * 0.10));
    }
    // The machine over the belt.
    const QRectF m(x + w * 0.22, y + h * 0.08, w * 0.42, h * 0.58);
    p.setPen(QPen(rgb(0x1F618D), 1.5 * u));
    p.setBrush(rgb(0x5DADE2));
    p.drawRect(m);
    p.setBrush(rgb(0x1B2631));
    p.drawRect(
        QRectF(m.left() + m.width() * 0.12, m.top() + m.height() * 0.42, m.width() * 0.76, m.height() * 0.58));
    p.setBrush(rgb(0xBDC3C7));
    p.drawRect(QRectF(m.center().x() - w * 0.025, m.top() + m.height() * 0.42, w * 0.05, m.height() * 0.18));
    // Its signal tower: red, orange and a lit green.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x566573));
    p.drawRect(QRectF(m.right() - w * 0.08, m.top() - h * 0.30, w * 0.02, h * 0.30));
    const QColor lights[] = {rgb(0x922B21), rgb(0xB9770E), rgb(0x2ECC71)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawRect(QRectF(m.right() - w * 0.11, m.top() - h * (0.30 - i * 0.07), w * 0.08, h * 0.065));
    }
    // The control panel.
    const QRectF panel(x + w * 0.70, y + h * 0.10, w * 0.28, h * 0.40);
    p.setPen(QPen(rgb(0x566573), 1.5 * u));
    p.setBrush(rgb(0xD5DBDB));
    p.drawRoundedRect(panel, 3 * u, 3 * u);
    p.setBrush(rgb(0x1B2631));
    const QRectF screen(panel.left() + panel.width() * 0.12, panel.top() + panel.height() * 0.10,
                        panel.width() * 0.76, panel.height() * 0.42);
    p.drawRect(screen);
    p.setPen(QPen(rgb(0x58D68D), 1.5 * u));
    p.drawPolyline(QPolygonF({QPointF(screen.left() + 2 * u, screen.bottom() - 3 * u),
                              QPointF(screen.left() + screen.width() * 0.35, screen.top() + screen.height() * 0.55),
                              QPointF(screen.left() + screen.width() * 0.6, screen.top() + screen.height() * 0.65),
                              QPointF(screen.right() - 2 * u, screen.top() + 3 * u)}));
    p.setPen(Qt::NoPen);
    const QColor buttons[] = {rgb(0x27AE60), rgb(0xF1C40F), rgb(0xE74C3C)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(buttons[i]);
        p.drawEllipse(
            QPointF(panel.left() + panel.width() * (0.22 + i * 0.28), panel.top() + panel.height() * 0.74),
            panel.width() * 0.10, panel.width() * 0.10);
    }
    p.setBrush(rgb(0x7F8C8D));
    p.drawRect(
        QRectF(panel.center().x() - w * 0.015, panel.bottom(), w * 0.03, belt.top() - panel.bottom() - h * 0.21));
    p.restore();
}

// A lathe: its bed, the chuck turning the part, the tool post and the chips, the carriage's hand wheel.
void lathe(QPainter& p, const QRectF& r) {
    p.save();
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // A lathe: the headstock and its chuck, the bar being turned with a
    // shoulder already cut, the tool on its carriage throwing chips, the
    // tailstock, the bed on its two cabinets.
    const double u = w / 143.0;
    const double L = x - w * 0.10, W = w * 1.10;
    const QColor body = rgb(0x4F7A60), edge = rgb(0x2F4A3A);
    auto steel = [&](double top, double bottom) {
        QLinearGradient g(0, top, 0, bottom);
        g.setColorAt(0, rgb(0xF8F9F9));
        g.setColorAt(0.5, rgb(0xB3B6B7));
        g.setColorAt(1, rgb(0x717D7E));
        return QBrush(g);
    };
    p.setPen(QPen(edge, 1.5 * u));
    p.setBrush(body);
    p.drawRect(QRectF(L + W * 0.02, y + h * 0.64, W * 0.22, h * 0.36));
    p.drawRect(QRectF(L + W * 0.74, y + h * 0.64, W * 0.22, h * 0.36));
    p.setBrush(rgb(0x6E7B7C));
    p.drawRect(QRectF(L + W * 0.24, y + h * 0.66, W * 0.50, h * 0.08));
    p.setBrush(rgb(0x85929E));
    p.drawRect(QRectF(L, y + h * 0.56, W, h * 0.08));
    // Headstock, with its speed levers and stop button.
    p.setBrush(body);
    p.drawRect(QRectF(L, y + h * 0.14, W * 0.28, h * 0.42));
    p.setPen(QPen(rgb(0x1C2833), 2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(L + W * 0.07, y + h * 0.30), QPointF(L + W * 0.04, y + h * 0.22));
    p.drawLine(QPointF(L + W * 0.14, y + h * 0.30), QPointF(L + W * 0.17, y + h * 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE74C3C));
    p.drawEllipse(QPointF(L + W * 0.21, y + h * 0.44), w * 0.035, w * 0.035);
    // The chuck and its jaws.
    const double axis = y + h * 0.36;
    p.setPen(QPen(rgb(0x566573), 1 * u));
    p.setBrush(steel(axis - h * 0.14, axis + h * 0.14));
    p.drawRect(QRectF(L + W * 0.28, axis - h * 0.14, W * 0.07, h * 0.28));
    p.setBrush(rgb(0x2C3E50));
    p.drawRect(QRectF(L + W * 0.35, axis - h * 0.11, W * 0.025, h * 0.05));
    p.drawRect(QRectF(L + W * 0.35, axis + h * 0.06, W * 0.025, h * 0.05));
    // The bar, thick at the chuck and turned thinner towards its end.
    p.setPen(QPen(rgb(0x707B7C), 1 * u));
    p.setBrush(steel(axis - h * 0.065, axis + h * 0.065));
    p.drawRect(QRectF(L + W * 0.35, axis - h * 0.065, W * 0.20, h * 0.13));
    p.setBrush(steel(axis - h * 0.04, axis + h * 0.04));
    p.drawRect(QRectF(L + W * 0.55, axis - h * 0.04, W * 0.18, h * 0.08));
    // The tailstock and its centre.
    p.setPen(QPen(edge, 1.5 * u));
    p.setBrush(body);
    p.drawRect(QRectF(L + W * 0.80, y + h * 0.24, W * 0.17, h * 0.32));
    p.setBrush(steel(axis - h * 0.03, axis + h * 0.03));
    p.drawRect(QRectF(L + W * 0.745, axis - h * 0.03, W * 0.055, h * 0.06));
    p.setBrush(rgb(0xB3B6B7));
    p.drawPolygon(QPolygonF({QPointF(L + W * 0.745, axis - h * 0.03), QPointF(L + W * 0.73, axis),
                             QPointF(L + W * 0.745, axis + h * 0.03)}));
    // The carriage, its hand wheel, and the tool at the shoulder.
    p.setBrush(rgb(0x5D6D7E));
    p.drawRect(QRectF(L + W * 0.48, y + h * 0.50, W * 0.18, h * 0.06));
    p.drawRect(QRectF(L + W * 0.50, y + h * 0.56, W * 0.14, h * 0.14));
    p.setBrush(rgb(0x34495E));
    p.drawRect(QRectF(L + W * 0.52, y + h * 0.44, W * 0.08, h * 0.06));
    p.setPen(QPen(rgb(0xBDC3C7), 1.5 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(L + W * 0.57, y + h * 0.63), w * 0.045, w * 0.045);
    p.drawLine(QPointF(L + W * 0.57, y + h * 0.63), QPointF(L + W * 0.57 + w * 0.06, y + h * 0.63));
    p.setPen(QPen(rgb(0x1C2833), 1 * u));
    p.setBrush(rgb(0xD4AC0D));
    p.drawPolygon(QPolygonF({QPointF(L + W * 0.545, y + h * 0.45), QPointF(L + W * 0.555, axis + h * 0.045),
                             QPointF(L + W * 0.575, y + h * 0.45)}));
    // Curled chips, blue from the heat.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(i % 2 ? rgb(0x5B6FA8) : rgb(0xB9770E), 1.5 * u));
        p.drawArc(QRectF(L + W * (0.50 + 0.045 * i), y + h * (0.70 + 0.05 * (i % 2)), w * 0.06, h * 0.06),
                  (i * 70) * 16, 300 * 16);
    }
    p.restore();
}

// Plate rolls: a steel sheet rolled into a tank's shell between the rollers.
void tankRolls(QPainter& p, const QRectF& r) {
    p.save();
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // A plate-rolling machine bending a steel sheet into a ring, and a
    // finished shell joined by rows of rivets.
    const double u = w / 143.0;
    auto steel = [&](double top, double bottom) {
        QLinearGradient g(0, top, 0, bottom);
        g.setColorAt(0, rgb(0xF2F3F4));
        g.setColorAt(0.5, rgb(0xAAB7B8));
        g.setColorAt(1, rgb(0x6C7A89));
        return QBrush(g);
    };
    // The shell behind, lying on its cradle: a riveted cylinder, its
    // open end towards the viewer.
    const QRectF shell(x + w * 0.10, y - h * 0.02, w * 0.78, h * 0.40);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x6E2C00));
    p.drawRect(QRectF(shell.left() + shell.width() * 0.15, shell.bottom() - h * 0.02, w * 0.06, h * 0.10));
    p.drawRect(QRectF(shell.left() + shell.width() * 0.65, shell.bottom() - h * 0.02, w * 0.06, h * 0.10));
    QLinearGradient sg(0, shell.top(), 0, shell.bottom());
    sg.setColorAt(0, rgb(0x7B8A8B));
    sg.setColorAt(0.35, rgb(0xE5E8E8));
    sg.setColorAt(1, rgb(0x6C7A89));
    p.setPen(QPen(rgb(0x4D5656), 1.5 * u));
    p.setBrush(sg);
    p.drawRect(QRectF(shell.left(), shell.top(), shell.width() - shell.height() * 0.2, shell.height()));
    const QRectF mouth(shell.right() - shell.height() * 0.4, shell.top(), shell.height() * 0.4, shell.height());
    p.drawEllipse(mouth);
    p.setBrush(rgb(0x1C2833));
    p.drawEllipse(
        mouth.adjusted(mouth.width() * 0.12, mouth.height() * 0.06, -mouth.width() * 0.12, -mouth.height() * 0.06));
    for (int k = 0; k < 3; ++k) {
        const double sx = shell.left() + shell.width() * (0.12 + k * 0.26);
        p.setPen(QPen(rgb(0x4D5656), 1 * u));
        p.drawLine(QPointF(sx, shell.top()), QPointF(sx, shell.bottom()));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x34495E));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(sx + 3 * u, shell.top() + shell.height() * (0.12 + i * 0.19)), 1.8 * u, 1.8 * u);
    }
    // The machine: its frame and three rolls.
    p.setPen(QPen(rgb(0x1A5276), 1.5 * u));
    p.setBrush(rgb(0x2471A3));
    p.drawRect(QRectF(x - w * 0.02, y + h * 0.70, w * 0.72, h * 0.30));
    const QPointF r1(x + w * 0.16, y + h * 0.80), r2(x + w * 0.50, y + h * 0.80), r3(x + w * 0.33, y + h * 0.62);
    const double rr = w * 0.12;
    // The sheet: flat as it comes in, bent up into an arc as it leaves.
    QPainterPath sheet;
    sheet.moveTo(x - w * 0.12, r3.y() + rr + 2 * u);
    sheet.lineTo(r3.x(), r3.y() + rr + 2 * u);
    sheet.cubicTo(x + w * 0.80, r3.y() + rr, x + w * 1.02, y + h * 0.62, x + w * 0.88, y + h * 0.44);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0x4D5656), 6 * u, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(sheet);
    p.setPen(QPen(rgb(0xD0D3D4), 3.5 * u, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(sheet);
    p.setPen(QPen(rgb(0x424949), 1.5 * u));
    for (const QPointF& c : {r1, r2, r3}) {
        p.setBrush(steel(c.y() - rr, c.y() + rr));
        p.drawEllipse(c, rr, rr);
        p.setBrush(rgb(0x424949));
        p.drawEllipse(c, rr * 0.25, rr * 0.25);
    }
    p.restore();
}

// An injection press: the hopper, the barrel, the mould and the parts it makes.
void injectionPress(QPainter& p, const QRectF& r) {
    p.save();
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // An injection press: pellets in the hopper, the heated barrel,
    // the opened mould dropping a bucket into the crate of parts.
    const double u = w / 143.0;
    p.setPen(QPen(rgb(0x85929E), 1.5 * u));
    p.setBrush(rgb(0xECF0F1));
    const QRectF base(x - w * 0.04, y + h * 0.52, w * 1.02, h * 0.28);
    p.drawRect(base);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x2E86C1));
    p.drawRect(QRectF(base.left(), base.top() + base.height() * 0.35, base.width(), base.height() * 0.12));
    p.setBrush(rgb(0x5D6D7E));
    p.drawRect(QRectF(base.left() + w * 0.06, base.bottom(), w * 0.06, y + h - base.bottom()));
    p.drawRect(QRectF(base.right() - w * 0.12, base.bottom(), w * 0.06, y + h - base.bottom()));
    // The barrel and its red heater bands.
    QLinearGradient bg(0, y + h * 0.34, 0, y + h * 0.46);
    bg.setColorAt(0, rgb(0xE5E8E8));
    bg.setColorAt(1, rgb(0x7F8C8D));
    p.setPen(QPen(rgb(0x626567), 1 * u));
    p.setBrush(bg);
    p.drawRect(QRectF(x + w * 0.40, y + h * 0.34, w * 0.50, h * 0.12));
    p.setBrush(rgb(0xC0392B));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(x + w * (0.46 + i * 0.13), y + h * 0.325, w * 0.06, h * 0.145));
    p.setBrush(rgb(0x626567));
    p.drawRect(QRectF(x + w * 0.76, y + h * 0.46, w * 0.06, base.top() - y - h * 0.46));
    // The hopper full of coloured pellets.
    const QPolygonF hopper({QPointF(x + w * 0.66, y - h * 0.10), QPointF(x + w * 0.94, y - h * 0.10),
                            QPointF(x + w * 0.84, y + h * 0.20), QPointF(x + w * 0.76, y + h * 0.20)});
    p.setPen(QPen(rgb(0x626567), 1.5 * u));
    p.setBrush(QColor(0xD6, 0xEA, 0xF8, 230));
    p.drawPolygon(hopper);
    p.drawRect(QRectF(x + w * 0.76, y + h * 0.20, w * 0.08, h * 0.14));
    const QColor pellets[] = {rgb(0xE74C3C), rgb(0x3498DB), rgb(0xF1C40F), rgb(0x2ECC71)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const double t = (i % 6) / 5.0, row = i / 6;
        p.setBrush(pellets[i % 4]);
        p.drawEllipse(QPointF(x + w * (0.71 + 0.18 * t - 0.02 * row), y + h * (-0.05 + 0.06 * row)), 2.2 * u,
                      2.2 * u);
    }
    // The opened mould: two steel halves, a red bucket between them.
    p.setPen(QPen(rgb(0x424949), 1.5 * u));
    p.setBrush(rgb(0x95A5A6));
    p.drawRect(QRectF(x + w * 0.04, y + h * 0.14, w * 0.11, h * 0.38));
    p.drawRect(QRectF(x + w * 0.29, y + h * 0.14, w * 0.11, h * 0.38));
    p.setBrush(rgb(0x5D6D7E));
    p.drawRect(QRectF(x + w * 0.00, y + h * 0.20, w * 0.04, h * 0.26));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE74C3C));
    p.drawPolygon(QPolygonF({QPointF(x + w * 0.17, y + h * 0.26), QPointF(x + w * 0.27, y + h * 0.26),
                             QPointF(x + w * 0.255, y + h * 0.42), QPointF(x + w * 0.185, y + h * 0.42)}));
    // The crate of finished parts.
    const QRectF crate(x + w * 0.12, y + h * 0.84, w * 0.50, h * 0.16);
    const QColor parts[] = {rgb(0xF1C40F), rgb(0x3498DB), rgb(0x2ECC71), rgb(0xE74C3C), rgb(0x9B59B6)};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(parts[i]);
        const double bx = crate.left() + crate.width() * (0.02 + i * 0.19);
        if (i % 2)
            p.drawRoundedRect(QRectF(bx, crate.top() - h * 0.08, crate.width() * 0.16, h * 0.12), 2 * u, 2 * u);
        else
            p.drawPolygon(QPolygonF({QPointF(bx, crate.top() - h * 0.06),
                                     QPointF(bx + crate.width() * 0.17, crate.top() - h * 0.06),
                                     QPointF(bx + crate.width() * 0.14, crate.top() + h * 0.04),
                                     QPointF(bx + crate.width() * 0.03, crate.top() + h * 0.04)}));
    }
    p.setPen(QPen(rgb(0x6E4B2A), 1 * u));
    p.setBrush(rgb(0xA0785A));
    p.drawRect(crate);
    p.restore();
}

// A printing press: the paper roll, the ink units and the printed web.
void printingPress(QPainter& p, const QRectF& r) {
    p.save();
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // A printing press: the paper runs off its big roll through four
    // units of ink rollers (cyan, magenta, yellow, black) and comes out
    // as a stack of printed sheets.
    const double u = w / 143.0;
    // The roll of paper, on end.
    const QPointF rc(x + w * 0.82, y + h * 0.76);
    const double rr = w * 0.18;
    p.setPen(QPen(rgb(0xA6A6A6), 1.5 * u));
    p.setBrush(rgb(0xFBFBF5));
    p.drawEllipse(rc, rr, rr);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0xDADAD2), 1 * u));
    for (int i = 1; i < 4; ++i) p.drawEllipse(rc, rr * (0.3 + i * 0.17), rr * (0.3 + i * 0.17));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x9C7A54));
    p.drawEllipse(rc, rr * 0.28, rr * 0.28);
    p.setBrush(rgb(0x4D4D4D));
    p.drawEllipse(rc, rr * 0.12, rr * 0.12);
    // The press.
    const QRectF press(x - w * 0.08, y + h * 0.16, w * 0.72, h * 0.68);
    p.setPen(QPen(rgb(0x1B4F72), 1.5 * u));
    p.setBrush(rgb(0x3C6E91));
    p.drawRect(press);
    p.setBrush(rgb(0x1B4F72));
    p.drawRect(QRectF(press.left() + w * 0.04, press.bottom(), w * 0.06, y + h - press.bottom()));
    p.drawRect(QRectF(press.right() - w * 0.10, press.bottom(), w * 0.06, y + h - press.bottom()));
    const double web = press.top() + press.height() * 0.62;
    // The web of paper from the roll through the units.
    p.setPen(QPen(rgb(0xFDFEFE), 2.5 * u));
    p.drawLine(QPointF(rc.x(), rc.y() - rr), QPointF(press.right(), web));
    const QColor ink[] = {rgb(0x00AEEF), rgb(0xEC008C), rgb(0xFFE600), rgb(0x231F20)};
    for (int i = 0; i < 4; ++i) {
        const QRectF unit(press.left() + press.width() * (0.04 + i * 0.24), press.top() + press.height() * 0.08,
                          press.width() * 0.21, press.height() * 0.80);
        p.setPen(QPen(rgb(0x154360), 1 * u));
        p.setBrush(rgb(0xD6DBDF));
        p.drawRect(unit);
        const double cx = unit.center().x(), cr = unit.width() * 0.28;
        p.setBrush(ink[i]);
        p.drawEllipse(QPointF(cx, unit.top() + unit.height() * 0.20), cr * 0.8, cr * 0.8);
        p.setBrush(rgb(0x95A5A6));
        p.drawEllipse(QPointF(cx, web - cr), cr, cr);
        p.drawEllipse(QPointF(cx, web + cr), cr, cr);
        p.setPen(QPen(rgb(0xFDFEFE), 2 * u));
        p.drawLine(QPointF(unit.left(), web), QPointF(unit.right(), web));
        p.setPen(QPen(ink[i], 2 * u));
        p.drawLine(QPointF(unit.left(), web + 1.5 * u), QPointF(unit.left() + unit.width() * 0.5, web + 1.5 * u));
    }
    // The pile of printed sheets on the press, the top one showing its
    // picture, its colour bar and its lines of text.
    const QRectF sheetTop(x + w * 0.06, y - h * 0.10, w * 0.50, h * 0.20);
    p.setPen(QPen(rgb(0xA6A6A6), 1 * u));
    p.setBrush(rgb(0xFDFEFE));
    for (int i = 5; i >= 0; --i) p.drawRect(sheetTop.translated(i * 1.2 * u, i * 1.2 * u));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(ink[i]);
        p.drawRect(QRectF(sheetTop.left() + sheetTop.width() * (0.06 + i * 0.1),
                          sheetTop.top() + sheetTop.height() * 0.12, sheetTop.width() * 0.09,
                          sheetTop.height() * 0.16));
    }
    p.setBrush(rgb(0xE67E22));
    p.drawRect(QRectF(sheetTop.left() + sheetTop.width() * 0.52, sheetTop.top() + sheetTop.height() * 0.12,
                      sheetTop.width() * 0.40, sheetTop.height() * 0.70));
    p.setBrush(rgb(0x5D6D7E));
    for (int k = 0; k < 4; ++k)
        p.drawRect(QRectF(sheetTop.left() + sheetTop.width() * 0.06,
                          sheetTop.top() + sheetTop.height() * (0.40 + k * 0.13),
                          sheetTop.width() * (k % 2 ? 0.36 : 0.42), sheetTop.height() * 0.06));
    p.restore();
}

// A sewing machine on its table, the fabric under the needle.
void sewingMachine(QPainter& p, const QRectF& r) {
    p.save();
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    // A sewing machine on the bench, the cloth under its needle, a
    // dress on its stand beside it.
    const double u = w / 143.0;
    const double bench = y + h * 0.62;
    // The dress form.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x6E4B2A));
    p.drawRect(QRectF(x + w * 0.83, y + h * 0.30, w * 0.025, h * 0.66));
    p.drawRect(QRectF(x + w * 0.76, y + h * 0.95, w * 0.17, h * 0.04));
    p.setBrush(rgb(0xEC7063));
    QPainterPath dress;
    dress.moveTo(x + w * 0.78, y - h * 0.12);
    dress.lineTo(x + w * 0.90, y - h * 0.12);
    dress.cubicTo(x + w * 0.92, y + h * 0.02, x + w * 0.88, y + h * 0.06, x + w * 0.89, y + h * 0.10);
    dress.lineTo(x + w * 0.99, y + h * 0.36);
    dress.lineTo(x + w * 0.69, y + h * 0.36);
    dress.lineTo(x + w * 0.79, y + h * 0.10);
    dress.cubicTo(x + w * 0.80, y + h * 0.06, x + w * 0.76, y + h * 0.02, x + w * 0.78, y - h * 0.12);
    p.drawPath(dress);
    p.setPen(QPen(rgb(0xFDFEFE), 1 * u, Qt::DashLine));
    p.drawLine(QPointF(x + w * 0.79, y + h * 0.10), QPointF(x + w * 0.89, y + h * 0.10));
    // The bench.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x9A6B3F));
    p.drawRect(QRectF(x - w * 0.05, bench, w * 0.78, h * 0.06));
    p.setBrush(rgb(0x6E4B2A));
    p.drawRect(QRectF(x, bench + h * 0.06, w * 0.04, y + h - bench - h * 0.06));
    p.drawRect(QRectF(x + w * 0.64, bench + h * 0.06, w * 0.04, y + h - bench - h * 0.06));
    // The cloth, hanging over the bench's edge.
    p.setBrush(rgb(0x5DADE2));
    p.drawPolygon(QPolygonF({QPointF(x + w * 0.02, bench - h * 0.01), QPointF(x + w * 0.50, bench - h * 0.01),
                             QPointF(x + w * 0.46, bench + h * 0.20), QPointF(x + w * 0.06, bench + h * 0.16)}));
    // The machine: its base, its pillar, its arm and head, the needle.
    const QColor body = rgb(0xFDFEFE), trim = rgb(0x2E4053);
    p.setPen(QPen(trim, 1.5 * u));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x + w * 0.02, bench - h * 0.08, w * 0.62, h * 0.08), 2 * u, 2 * u);
    p.drawRoundedRect(QRectF(x + w * 0.46, bench - h * 0.46, w * 0.16, h * 0.40), 4 * u, 4 * u);
    p.drawRoundedRect(QRectF(x + w * 0.10, bench - h * 0.46, w * 0.52, h * 0.12), 4 * u, 4 * u);
    p.drawRoundedRect(QRectF(x + w * 0.06, bench - h * 0.46, w * 0.12, h * 0.26), 3 * u, 3 * u);
    p.setBrush(rgb(0xC0392B));
    p.drawEllipse(QPointF(x + w * 0.62, bench - h * 0.28), w * 0.06, w * 0.06);
    p.setPen(QPen(rgb(0x7F8C8D), 1.5 * u));
    p.drawLine(QPointF(x + w * 0.12, bench - h * 0.20), QPointF(x + w * 0.12, bench - h * 0.08));
    // The spool on top and its thread to the needle.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x8E44AD));
    p.drawRect(QRectF(x + w * 0.32, bench - h * 0.56, w * 0.06, h * 0.10));
    p.setPen(QPen(rgb(0x8E44AD), 1 * u));
    p.drawLine(QPointF(x + w * 0.35, bench - h * 0.51), QPointF(x + w * 0.12, bench - h * 0.36));
    p.restore();
}

} // namespace questionnaire::jobdraw
