// The places of work behind the job pictures: a wall and a floor indoors,
// the sky and the ground outdoors, and what tells the place (a window, wall
// tiles, a street's houses). What the worker works on is a prop, not here.
#include "assets/questionnaire/jobdraw.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace questionnaire::jobdraw {

namespace {

// W, H and G are the frame's width, height and ground line, so the floor or ground band below G is
// 217 - 184 = 33 pixels deep; every shape below is placed in these logical units.
constexpr double W = kFrameWidth, H = kFrameHeight, G = kGround;

// Shades the wall from `top` down to the ground line, slightly lighter at the top and darker near
// the floor, then fills the floor band and edges it with a darker line at G. The gradient spans
// from `top`, so any extra wall a shorter picture shows above the frame is shaded too. The
// painter's pen is left as the edge-line pen, so callers set their own before drawing more.
void indoor(QPainter& p, double top, quint32 wall, quint32 floor) {
    QLinearGradient lg(0, top, 0, G);
    lg.setColorAt(0, rgb(wall).lighter(106));
    lg.setColorAt(1, rgb(wall).darker(104));
    p.fillRect(QRectF(0, top, W, G - top), lg);
    p.fillRect(QRectF(0, G, W, H - G), rgb(floor));
    p.setPen(QPen(rgb(floor).darker(135), 1.5));
    p.drawLine(QPointF(0, G), QPointF(W, G));
}

// Same layout as indoor, with sky over the ground. The sky always starts from one fixed colour at
// `top` and blends to `skyLow` at the horizon; only the low colour can be changed per setting.
void outdoor(QPainter& p, double top, quint32 ground, quint32 skyLow = 0xD8F0FF) {
    QLinearGradient lg(0, top, 0, G);
    lg.setColorAt(0, rgb(0x7EC8F2));
    lg.setColorAt(1, rgb(skyLow));
    p.fillRect(QRectF(0, top, W, G - top), lg);
    p.fillRect(QRectF(0, G, W, H - G), rgb(ground));
    p.setPen(QPen(rgb(ground).darker(125), 1.5));
    p.drawLine(QPointF(0, G), QPointF(W, G));
}

// Two overlapping, slightly translucent ellipses, the second shifted right and up, both scaled by
// `s`; s = 1.2 gives a main puff 32 x 14 across. The brush and pen stay changed afterwards.
void cloud(QPainter& p, QPointF at, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawEllipse(at, 16 * s, 7 * s);
    p.drawEllipse(at + QPointF(9 * s, -4 * s), 11 * s, 7 * s);
}

// A framed pane split by a vertical bar through its centre, with a translucent triangle in the
// top-left corner as a glint. The glint reaches 12 across and 18 down from the corner, so it needs
// a window at least that large.
void window(QPainter& p, const QRectF& r, quint32 frame = 0xFFFFFF) {
    p.setPen(QPen(rgb(frame), 3));
    p.setBrush(rgb(0xBFE6FF));
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPolygon(QPolygonF({r.topLeft() + QPointF(4, 4), r.topLeft() + QPointF(12, 4), r.topLeft() + QPointF(4, 18)}));
}

// Horizontal lines run from `from` while below `to`, and vertical lines run across the whole
// width. For example, from 60 to 184 with step 12 gives 11 horizontals (60 to 180) and 26
// verticals (x = 0 to 300).
void wallTiles(QPainter& p, double from, double to, quint32 line, double step = 12) {
    p.setPen(QPen(rgb(line), 0.8));
    for (double y = from; y < to; y += step) p.drawLine(QPointF(0, y), QPointF(W, y));
    for (double x = 0; x < W; x += step) p.drawLine(QPointF(x, from), QPointF(x, to));
}

// Lines start 8 below the ground line and repeat every 9 while above the frame's bottom, which
// gives exactly three boards at y = 192, 201 and 210.
void floorBoards(QPainter& p, quint32 line) {
    p.setPen(QPen(rgb(line), 0.8));
    for (double y = G + 8; y < H; y += 9) p.drawLine(QPointF(0, y), QPointF(W, y));
}

// A 4 x 20 grid over the floor band with cells 15.25 wide and 8.25 tall. Only cells where row +
// column is odd are painted, 40 of them; the floor colour shows through the rest as the other
// squares.
void floorChecks(QPainter& p, quint32 dark) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(dark));
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 20; ++k)
            if ((row + k) % 2) p.drawRect(QRectF(k * W / 20, G + row * (H - G) / 4, W / 20, (H - G) / 4));
}

// A band 6 high sitting directly on the ground line, over the foot of the wall.
void skirting(QPainter& p, quint32 c) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(c));
    p.drawRect(QRectF(0, G - 6, W, 6));
}

// Draws seven houses 46 apart from x = -10, so the first is cut by the left edge and the last runs
// one pixel past the right one. `scale` stretches only heights; widths stay 40. Walls grow 34, 44,
// 54 (times scale) in a cycle of three while the colours cycle through five. Each house has a roof
// overhanging 3 on each side and two windows 9 wide.
void houses(QPainter& p, double baseY, double scale) {
    const quint32 walls[] = {0xE8B48A, 0xC9D6A5, 0xF0D38A, 0xB7CBE0, 0xE6B0AA};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const double x = i * 46 - 10, hw = 40, hh = (34 + (i % 3) * 10) * scale;
        p.setBrush(rgb(walls[i % 5]));
        p.drawRect(QRectF(x, baseY - hh, hw, hh));
        p.setBrush(rgb(0xA04A34));
        p.drawPolygon(QPolygonF({QPointF(x - 3, baseY - hh), QPointF(x + hw / 2, baseY - hh - 14 * scale),
                                 QPointF(x + hw + 3, baseY - hh)}));
        p.setBrush(rgb(0xBFE6FF));
        p.drawRect(QRectF(x + 7, baseY - hh + 8 * scale, 9, 9 * scale));
        p.drawRect(QRectF(x + 24, baseY - hh + 8 * scale, 9, 9 * scale));
    }
}

} // namespace

// Paints the place behind everything else, from `top` down to the frame's bottom. `top` is the
// frame y of the picture's upper edge, so it is negative where the picture shows more than the
// frame. Every case first lays the full-width wall and floor, or sky and ground, then adds details
// over them. Most details sit at fixed frame positions and do not follow `top`. The painter's pen
// and brush are left as the last case set them.
void paintSetting(QPainter& p, Setting s, double top) {
    switch (s) {
    case Setting::Field:
        // A crop strip 14 high runs along the horizon, with four furrow lines at 6, 14, 22 and 30
        // below the ground line, all inside the 33-pixel band.
        outdoor(p, top, 0x8E6E4A);
        cloud(p, QPointF(60, 30), 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x7DB04A));
        p.drawRect(QRectF(0, G - 14, W, 14));
        p.setPen(QPen(rgb(0x6E5236), 1.6));
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(0, G + 6 + i * 8), QPointF(W, G + 6 + i * 8));
        break;
    case Setting::Park:
        outdoor(p, top, 0x6DB84A);
        cloud(p, QPointF(240, 25), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x3F8F3A));
        // The crown is cut by the left edge. The trunk is painted after it and overlaps the
        // crown's bottom by 6, so it shows in front.
        p.drawEllipse(QRectF(-20, G - 70, 70, 60));
        p.setBrush(rgb(0x6B4A2A));
        p.drawRect(QRectF(12, G - 16, 6, 16));
        break;
    case Setting::Barn:
        indoor(p, top, 0xA9643A, 0xC9A85A);
        p.setPen(QPen(rgb(0x7E4726), 1.2));
        for (double x = 0; x < W; x += 15) p.drawLine(QPointF(x, top), QPointF(x, G));
        p.setPen(QPen(rgb(0x5B3A1E), 5));
        p.drawLine(QPointF(0, 20), QPointF(W, 20));
        break;
    case Setting::FlowerShop:
        indoor(p, top, 0xE8F6F3, 0xB9A38E);
        window(p, QRectF(140, 20, 80, 60));
        break;
    case Setting::VegetablePlot:
        outdoor(p, top, 0x7B5B3A);
        // A greenhouse behind the plot.
        p.setPen(QPen(rgb(0xFDFEFE), 1.5));
        p.setBrush(QColor(220, 240, 230, 150));
        // The greenhouse runs to the right edge, with eaves at y 70 and its ridge at x 237. The
        // pen set above outlines it and also draws the seven uprights at x = 180, 198, …, 296.
        p.drawPolygon(QPolygonF({QPointF(170, G - 10), QPointF(170, 70), QPointF(237, 40), QPointF(305, 70), QPointF(305, G - 10)}));
        for (double x = 180; x < 305; x += 18) p.drawLine(QPointF(x, G - 10), QPointF(x, 60));
        break;
    case Setting::Forest:
        outdoor(p, top, 0x5E7F3A);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            // Trees are 44 wide, 48 apart, with heights of 110, 128 and 146 in turn. Each trunk is
            // drawn after its crown and overlaps the crown base by 2.
            const double x = i * 48 - 15, th = 110 + 18 * (i % 3);
            p.setBrush(i % 2 ? rgb(0x2E6B34) : rgb(0x3C7F3E));
            p.drawPolygon(QPolygonF({QPointF(x, G - 20), QPointF(x + 22, G - th), QPointF(x + 44, G - 20)}));
            p.setBrush(rgb(0x6B4A2A));
            p.drawRect(QRectF(x + 19, G - 22, 6, 14));
        }
        break;
    case Setting::BuildingSite:
        outdoor(p, top, 0xB08A5A);
        cloud(p, QPointF(40, 20), 1);
        break;
    case Setting::Rooftops:
        outdoor(p, top, 0x9C9C9C, 0xE6F4FC);
        cloud(p, QPointF(250, 20), 1.1);
        // The base is 8 below the ground line, so the houses stand lower than the roof the worker
        // is on.
        houses(p, G + 8, 1.0);
        break;
    case Setting::CraneSite:
        outdoor(p, top, 0xA89278);
        cloud(p, QPointF(160, 15), 1.2);
        break;
    case Setting::StoneWorkshop:
        indoor(p, top, 0xD7CCC8, 0x9E9E9E);
        p.setPen(QPen(rgb(0xBCAAA4), 1));
        // Brick courses every 16 from top + 8. Each course is shifted by 20 when its y divided by
        // 16 is odd: with top = 0, the courses at 8, 24 and 40 start at x 0, 20 and 0.
        for (double y = top + 8; y < G; y += 16)
            for (double x = (int(y) / 16 % 2) * 20; x < W; x += 40) p.drawRect(QRectF(x, y, 40, 16));
        break;
    case Setting::BareRoom:
        indoor(p, top, 0xEAE3D2, 0xB98550);
        floorBoards(p, 0xA0703F);
        break;
    case Setting::Bathroom:
        indoor(p, top, 0xDDF1F7, 0xC8D3D8);
        wallTiles(p, 60, G, 0xA9CBD6);
        break;
    case Setting::BoilerRoom:
        indoor(p, top, 0xE5E8E8, 0x95A5A6);
        skirting(p, 0x7F8C8D);
        break;
    case Setting::Joinery:
        indoor(p, top, 0xE3D2B4, 0x9C8466);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(222, 184, 135, 160));
        // Twelve specks 16 apart, from x 110 to 286, at three depths in the floor band.
        for (int i = 0; i < 12; ++i) p.drawEllipse(QPointF(110 + i * 16, G + 8 + (i % 3) * 7), 3, 1.4);
        break;
    case Setting::WeldingBay:
        indoor(p, top, 0x6F7B86, 0x4E555C);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            // Six translucent strips 20 wide with 2-pixel gaps cover x 0 to 130. They hang from
            // the rail drawn next, which spans them at y 15.
            p.setBrush(i % 2 ? QColor(0xE6, 0x5C, 0x1E, 190) : QColor(0xF0, 0x7A, 0x2A, 190));
            p.drawRect(QRectF(i * 22, 15, 20, G - 15));
        }
        p.setPen(QPen(rgb(0x3D4348), 2));
        p.drawLine(QPointF(0, 15), QPointF(135, 15));
        break;
    case Setting::FactoryHall:
        indoor(p, top, 0xB8C3CC, 0x6E7A82);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xF2C230));
        // Dashes 15 long every 30 along the floor, eleven of them; the band across the top reaches
        // down to y 22 whatever `top` is.
        for (double x = 0; x < W; x += 30) p.drawRect(QRectF(x, G + 22, 15, 4));
        p.setBrush(rgb(0x8E9AA4));
        p.drawRect(QRectF(0, top, W, 22 - top));
        break;
    case Setting::MachineShop:
        indoor(p, top, 0xC9D8C5, 0x7C8580);
        p.setPen(QPen(rgb(0x8A6A48), 2));
        p.setBrush(rgb(0xD8B98C));
        p.drawRect(QRectF(8, 25, 70, 48));
        p.setPen(QPen(rgb(0x4D5656), 3, Qt::SolidLine, Qt::RoundCap));
        // Five round-capped strokes 13 apart on the board, ending at 52, 57, 62, 52 and 57.
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(18 + i * 13, 32), QPointF(18 + i * 13, 52 + (i % 3) * 5));
        break;
    case Setting::MetalShop:
        indoor(p, top, 0xB7A89B, 0x6B6460);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x4A5A6A));
        p.drawRect(QRectF(0, 12, W, 9));
        break;
    case Setting::PlasticsHall:
        indoor(p, top, 0xD4ECEA, 0x8FA3A8);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x2E86C1));
        for (double x = 0; x < W; x += 30) p.drawRect(QRectF(x, G + 22, 15, 4));
        break;
    case Setting::PrintShop:
        indoor(p, top, 0xEFE6D6, 0x8C8378);
        break;
    case Setting::CabinetShop:
        indoor(p, top, 0xE8D5B5, 0x8D6E4F);
        floorBoards(p, 0x6E5238);
        break;
    case Setting::JewellerShop:
        indoor(p, top, 0x5B7DA0, 0x5D4037);
        break;
    case Setting::SewingRoom:
        indoor(p, top, 0xFADBD8, 0xB7950B);
        floorBoards(p, 0x9A7D0A);
        break;
    case Setting::PotteryStudio:
        indoor(p, top, 0xF6DDCC, 0xA1887F);
        window(p, QRectF(20, 25, 60, 55));
        break;
    case Setting::ClockShop:
        indoor(p, top, 0x7E5109, 0x5D4037);
        p.setPen(QPen(rgb(0x6E4608), 1));
        for (double x = 0; x < W; x += 20) p.drawLine(QPointF(x, top), QPointF(x, G));
        break;
    case Setting::LeatherShop:
        indoor(p, top, 0xEBDEF0, 0x8D6E63);
        floorBoards(p, 0x6D4C41);
        break;
    case Setting::Garage:
        indoor(p, top, 0xCFD6DB, 0x77808A);
        p.setPen(QPen(rgb(0xF4D03F), 3));
        p.drawLine(QPointF(0, G + 20), QPointF(W, G + 20));
        break;
    case Setting::MotorcycleShop:
        // A motorcycle workshop: helmets on a shelf, a chequered flag.
        indoor(p, top, 0xD5DBDB, 0x5D6D7E);
        outlined(p, 0xA04000, 0.8);
        p.drawRect(QRectF(20, 60, 80, 3));
        for (int i = 0; i < 3; ++i) {
            outlined(p, i == 1 ? 0x1C2833 : 0xE74C3C);
            // A chord over the upper half of a 20 x 30 box spans y 44 to 59, so each dome rests on
            // the shelf at y 60; only the middle one takes the other colour.
            p.drawChord(QRectF(26 + i * 24, 44, 20, 30), 0, 180 * 16);
        }
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 5; ++k) {
                p.setBrush((r + k) % 2 ? rgb(0x1C2833) : rgb(0xFDFEFE));
                // A 5 x 3 grid of 9-pixel squares, alternating like the floor checks.
                p.drawRect(QRectF(230 + k * 9, 30 + r * 9, 9, 9));
            }
        break;
    case Setting::BodyShop:
        indoor(p, top, 0xD6DBDF, 0x85929E);
        p.setPen(QPen(rgb(0x9AA4AD), 2));
        p.setBrush(rgb(0xAEB7BF));
        p.drawRect(QRectF(10, 20, 110, 120));
        // Twelve lines, y = 28 to 138, across the 110-wide panel.
        for (double y = 28; y < 140; y += 10) p.drawLine(QPointF(10, y), QPointF(120, y));
        break;
    case Setting::BikeShop:
        indoor(p, top, 0xFCF3CF, 0x909497);
        break;
    case Setting::ElectronicsLab:
        indoor(p, top, 0xE8F8F5, 0x85929E);
        skirting(p, 0x5D6D7E);
        break;
    case Setting::PaintBooth:
        indoor(p, top, 0xF4F6F7, 0x95A0A8);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xFFFBE0));
        // The strips sit 2 below the picture's upper edge when that edge is inside the frame. When
        // the picture reaches above the frame, std::max pins them at frame y 2.
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(15 + i * 100, std::max(top, 0.0) + 2, 70, 8));
        p.setPen(QPen(rgb(0x7F8A92), 1));
        for (double x = 0; x < W; x += 12) p.drawLine(QPointF(x, G), QPointF(x, H));
        break;
    case Setting::Kitchen:
        indoor(p, top, 0xFFFFFF, 0xC9A36B);
        wallTiles(p, 70, G, 0xD6EAF8, 14);
        break;
    case Setting::Bakehouse:
        indoor(p, top, 0xFCE9C8, 0xB48856);
        break;
    case Setting::PastryLab:
        indoor(p, top, 0xFDEDEC, 0xD5D8DC);
        wallTiles(p, 60, G, 0xF5B7B1, 14);
        break;
    case Setting::DiningRoom:
        indoor(p, top, 0xF7D9B5, 0x8E5B36);
        window(p, QRectF(150, 22, 60, 55));
        floorBoards(p, 0x6E4528);
        break;
    case Setting::Butchery:
        indoor(p, top, 0xFDFEFE, 0xB0B7BC);
        // Tiling starts at `top` rather than a fixed height, so the whole wall is tiled, including
        // any part above the frame.
        wallTiles(p, top, G, 0xE6B0AA, 14);
        break;
    case Setting::FishStall:
        indoor(p, top, 0xD6EAF8, 0x95A5A6);
        wallTiles(p, top, G, 0xAED6F1, 14);
        break;
    case Setting::Corridor: {
        indoor(p, top, 0xEAF2F8, 0xB2BABB);
        // Office doors along the corridor.
        for (int i = 0; i < 2; ++i) {
            outlined(p, 0xA9CCE3);
            // Doors stand at x 20 and 200, each 38 wide; the knob sits 6 in from the door's right
            // edge.
            p.drawRect(QRectF(20 + i * 180, 70, 38, G - 70));
            outlined(p, 0x5D6D7E);
            p.drawEllipse(QPointF(52 + i * 180, 130), 2, 2);
        }
        // The floor shines where it is already wet.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QRectF(150, G + 4, 110, 12));
        break;
    }
    case Setting::ShopFront:
        outdoor(p, top, 0xA6ACAF);
        // Covers the whole sky with a flat wall, so outdoor contributes only the ground and its
        // edge.
        p.fillRect(QRectF(0, top, W, G - top), rgb(0xE8C9A0));
        break;
    case Setting::Laundry:
        indoor(p, top, 0xE4F0FA, 0xA8B8C6);
        break;
    case Setting::Residence:
        outdoor(p, top, 0xA6ACAF);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xC9D6A5));
        p.drawRect(QRectF(0, G + 10, W, 6));
        break;
    case Setting::DryCleaner:
        indoor(p, top, 0xF4ECF7, 0xB3B6B7);
        break;
    case Setting::HospitalCorridor:
        indoor(p, top, 0xE6F7F1, 0xAFC9C0);
        outlined(p, 0xD0ECE7);
        p.drawRect(QRectF(240, 60, 45, G - 60));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x3DAA6A));
        // The two bars cross at one centre, (34, 36), forming a plus sign.
        p.drawRect(QRectF(30, 25, 8, 22));
        p.drawRect(QRectF(23, 32, 22, 8));
        break;
    case Setting::HairSalon:
        indoor(p, top, 0xF9D8E4, 0xE5E7E9);
        floorChecks(p, 0x17202A);
        break;
    case Setting::Nursery:
        indoor(p, top, 0xFFF3B8, 0xA7D3A0);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            p.setBrush(i % 2 ? rgb(0xFF8FA3) : rgb(0x7EC8F2));
            // Eight dots of radius 6 spaced 38 apart, alternating two colours.
            p.drawEllipse(QPointF(20 + i * 38, 30), 6, 6);
        }
        break;
    case Setting::BeautySalon:
        indoor(p, top, 0xFADBD8, 0xF2F3F4);
        p.setPen(QPen(rgb(0xF5B7B1), 1));
        for (double x = 0; x < W; x += 20) p.drawLine(QPointF(x, top), QPointF(x, G));
        break;
    case Setting::LivingRoom:
        indoor(p, top, 0xF9E79F, 0x935116);
        floorBoards(p, 0x784212);
        window(p, QRectF(30, 30, 55, 60));
        outlined(p, 0xA04000);
        p.drawRect(QRectF(260, 40, 30, 24));
        outlined(p, 0x82E0AA, 0.6);
        // The inner rectangle is inset by 4 on each side of the outer one.
        p.drawRect(QRectF(264, 44, 22, 16));
        break;
    case Setting::AmbulanceBay:
        outdoor(p, top, 0x99A3A4);
        // The sky is covered by two flat bands that split at y 120.
        p.fillRect(QRectF(0, top, W, 120 - top), rgb(0xE5E8E8));
        p.fillRect(QRectF(0, 120, W, G - 120), rgb(0xD5DBDB));
        break;
    case Setting::ClothesShop:
        indoor(p, top, 0xFDF2E9, 0xD7BDE2);
        break;
    case Setting::Motorway:
        outdoor(p, top, 0x5D6D7E);
        cloud(p, QPointF(200, 18), 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x7DCEA0));
        p.drawRect(QRectF(0, G - 28, W, 28));
        p.setBrush(rgb(0xFDFEFE));
        // Lane dashes 25 long with gaps of 25, seven across the width, 16 below the ground line.
        for (double x = 0; x < W; x += 50) p.drawRect(QRectF(x, G + 16, 25, 3));
        break;
    case Setting::Supermarket:
        indoor(p, top, 0xE3F2E8, 0xD9DDE0);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xFFFDE8));
        // Placed like the paint booth's strips, but 4 below the edge: four lights 80 apart.
        for (int i = 0; i < 4; ++i) p.drawRect(QRectF(12 + i * 80, std::max(top, 0.0) + 4, 55, 6));
        break;
    case Setting::Warehouse:
        indoor(p, top, 0xC9CDD2, 0x8A8F94);
        p.setPen(QPen(rgb(0xF2C230), 3));
        p.drawLine(QPointF(0, G + 24), QPointF(W, G + 24));
        break;
    case Setting::HouseStreet:
        outdoor(p, top, 0xA6ACAF);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x7DCEA0));
        p.drawRect(QRectF(0, G - 6, W, 6));
        // The house behind its gate.
        outlined(p, 0xF5CBA7);
        // The house runs off the right edge and stands on the 6-high green band. Its roof and door
        // both end at the same base, G - 6.
        p.drawRect(QRectF(195, 70, 110, G - 76));
        outlined(p, 0xA04A34);
        p.drawPolygon(QPolygonF({QPointF(185, 70), QPointF(250, 30), QPointF(315, 70)}));
        window(p, QRectF(265, 90, 28, 28));
        outlined(p, 0x7E5109);
        p.drawRect(QRectF(215, 110, 26, G - 116));
        break;
    case Setting::TownStreet:
        outdoor(p, top, 0x7F8C8D);
        // The houses stand on G - 8, and the pavement band painted next fills from there to the
        // ground line. Scale 1.4 makes the walls 47.6, 61.6 and 75.6 high.
        houses(p, G - 8, 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xBFC9CA));
        p.drawRect(QRectF(0, G - 8, W, 8));
        break;
    }
}

} // namespace questionnaire::jobdraw
