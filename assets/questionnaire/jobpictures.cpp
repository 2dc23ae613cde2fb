// The job pictures of the questionnaire's tables: a setting drawn by code,
// the worker (a woman's or a man's figure) on the left, the job's tools and
// works on the right.
#include "assets/questionnaire/pictures.h"

#include "assets/common/paint.h"
#include "assets/common/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace questionnaire {

namespace {

enum class Scene {
    Field, Garden, Meadow, Forest, Site, Roofs, Room, Bathroom, Workshop, Factory, Garage, Kitchen,
    Bakery, Shop, Restaurant, Facade, Street, Road, Laundry, Hospital, Salon, Nursery, Warehouse,
    WeldingBay, MachineShop, MetalShop, PlasticsHall, PrintShop, PaintBooth, CraneSite, Checkout, OpenSite
};

enum class Extra {
    None, BrickWall, RoofFrame, RoofTiles, ElecPanel, Pipes, PaintRoller, FloorTiles, Radiator,
    Welding, ProductionLine, Lathe, PlateRolls, InjectionPress, PrintingPress, PotteryWheel, CircuitBoard,
    PaintSpray, CarLift, BodyWork, StoneBlock, SewingMachine, LeatherHide,
    Windows, WashingMachine, Iron, Mirror, Forklift, Counter, Chimney,
    // Drawn across the whole picture, around the worker.
    TowerCrane, CheckoutLane, SiteTeam
};

// Where the worker is: standing in front on the left, behind the works
// (which hide the legs), or seated in the crane's cab.
enum class Worker { Front, Behind, InCab };

// The figures: a woman's and a man's version of each.
enum class Figure { Plain, Farmer, Cook, Mechanic, Factory, Health, Builder, Technologist };

QString figureCode(Figure f, bool girl) {
    const char* w = nullptr;
    const char* m = nullptr;
    switch (f) {
    case Figure::Plain: w = "1f469"; m = "1f468"; break;
    case Figure::Farmer: w = "1f469-200d-1f33e"; m = "1f468-200d-1f33e"; break;
    case Figure::Cook: w = "1f469-200d-1f373"; m = "1f468-200d-1f373"; break;
    case Figure::Mechanic: w = "1f469-200d-1f527"; m = "1f468-200d-1f527"; break;
    case Figure::Factory: w = "1f469-200d-1f3ed"; m = "1f468-200d-1f3ed"; break;
    case Figure::Health: w = "1f469-200d-2695-fe0f"; m = "1f468-200d-2695-fe0f"; break;
    case Figure::Builder: w = "1f477-200d-2640-fe0f"; m = "1f477-200d-2642-fe0f"; break;
    case Figure::Technologist: w = "1f469-200d-1f4bb"; m = "1f468-200d-1f4bb"; break;
    }
    return QString::fromLatin1(girl ? w : m);
}

struct Job {
    const char* key;
    Scene scene;
    Figure figure;
    const char* big;          // a large emoji at the bottom right, or ""
    Extra extra;              // a drawn work or machine on the right
    const char* smalls[3];    // small emoji along the top
    Worker worker = Worker::Front;
};

// clang-format off
const Job kJobs[] = {
    // AGR
    {.key = "agriculteur", .scene = Scene::Field, .figure = Figure::Farmer, .big = "1f69c", .extra = Extra::None, .smalls = {"1f33e", "2600"}},
    {.key = "jardinier", .scene = Scene::Garden, .figure = Figure::Farmer, .big = "1f333", .extra = Extra::None, .smalls = {"1f337", "1f33b", "1f331"}},
    {.key = "eleveur", .scene = Scene::Meadow, .figure = Figure::Farmer, .big = "1f404", .extra = Extra::None, .smalls = {"1f411", "1f414"}},
    {.key = "fleuriste", .scene = Scene::Shop, .figure = Figure::Plain, .big = "1f490", .extra = Extra::Counter, .smalls = {"1f337", "1f33b", "1f339"}},
    {.key = "maraicher", .scene = Scene::Field, .figure = Figure::Farmer, .big = "1f96c", .extra = Extra::None, .smalls = {"1f345", "1f955", "1f346"}},
    {.key = "bucheron", .scene = Scene::Forest, .figure = Figure::Plain, .big = "1fab5", .extra = Extra::None, .smalls = {"1fa93", "1f332"}},
    // BA1
    {.key = "macon", .scene = Scene::Site, .figure = Figure::Builder, .big = "", .extra = Extra::BrickWall, .smalls = {"1f9f1", "1f6a7"}},
    {.key = "charpentier", .scene = Scene::Site, .figure = Figure::Builder, .big = "", .extra = Extra::RoofFrame, .smalls = {"1fab5", "1f528"}},
    {.key = "couvreur", .scene = Scene::Roofs, .figure = Figure::Builder, .big = "", .extra = Extra::RoofTiles, .smalls = {"1fa9c", "1f528"}},
    {.key = "grutier", .scene = Scene::CraneSite, .figure = Figure::Builder, .big = "", .extra = Extra::TowerCrane, .smalls = {}, .worker = Worker::InCab},
    {.key = "tailleur", .scene = Scene::Workshop, .figure = Figure::Builder, .big = "", .extra = Extra::StoneBlock, .smalls = {"1f3db"}},
    {.key = "chefchantier", .scene = Scene::OpenSite, .figure = Figure::Builder, .big = "", .extra = Extra::SiteTeam, .smalls = {}},
    // BA2
    {.key = "electricien", .scene = Scene::Room, .figure = Figure::Plain, .big = "", .extra = Extra::ElecPanel, .smalls = {"1f50c", "1f4a1", "26a1"}},
    {.key = "plombier", .scene = Scene::Bathroom, .figure = Figure::Mechanic, .big = "", .extra = Extra::Pipes, .smalls = {"1f4a7", "1f6bf"}},
    {.key = "peintre", .scene = Scene::Room, .figure = Figure::Plain, .big = "", .extra = Extra::PaintRoller, .smalls = {"1f58c", "1fa9c"}},
    {.key = "carreleur", .scene = Scene::Bathroom, .figure = Figure::Builder, .big = "", .extra = Extra::FloorTiles, .smalls = {"1faa3", "1f4cf"}},
    {.key = "menuisier", .scene = Scene::Workshop, .figure = Figure::Plain, .big = "1f6aa", .extra = Extra::None, .smalls = {"1fa9a", "1fa9f", "1fab5"}},
    {.key = "chauffagiste", .scene = Scene::Room, .figure = Figure::Mechanic, .big = "", .extra = Extra::Radiator, .smalls = {"1f525", "1f321"}},
    // MA1
    {.key = "soudeur", .scene = Scene::WeldingBay, .figure = Figure::Factory, .big = "", .extra = Extra::Welding, .smalls = {}},
    {.key = "operateur", .scene = Scene::Factory, .figure = Figure::Plain, .big = "", .extra = Extra::ProductionLine, .smalls = {"1f4cb"}},
    {.key = "tourneur", .scene = Scene::MachineShop, .figure = Figure::Mechanic, .big = "", .extra = Extra::Lathe, .smalls = {}},
    {.key = "chaudronnier", .scene = Scene::MetalShop, .figure = Figure::Builder, .big = "", .extra = Extra::PlateRolls, .smalls = {"1f528"}},
    {.key = "plasturgiste", .scene = Scene::PlasticsHall, .figure = Figure::Plain, .big = "", .extra = Extra::InjectionPress, .smalls = {}},
    {.key = "imprimeur", .scene = Scene::PrintShop, .figure = Figure::Plain, .big = "", .extra = Extra::PrintingPress, .smalls = {}},
    // MA2
    {.key = "ebeniste", .scene = Scene::Workshop, .figure = Figure::Plain, .big = "1fa91", .extra = Extra::None, .smalls = {"1fa9a", "1fab5", "1f528"}},
    {.key = "bijoutier", .scene = Scene::Workshop, .figure = Figure::Plain, .big = "1f48e", .extra = Extra::None, .smalls = {"1f48d", "1f50d"}},
    {.key = "couturier", .scene = Scene::Workshop, .figure = Figure::Plain, .big = "", .extra = Extra::SewingMachine, .smalls = {"2702", "1f9f5"}},
    {.key = "ceramiste", .scene = Scene::Workshop, .figure = Figure::Plain, .big = "", .extra = Extra::PotteryWheel, .smalls = {"1f3fa", "1f3a8"}},
    {.key = "horloger", .scene = Scene::Workshop, .figure = Figure::Plain, .big = "1f570", .extra = Extra::None, .smalls = {"231a", "1f50d"}},
    {.key = "maroquinier", .scene = Scene::Workshop, .figure = Figure::Plain, .big = "1f45c", .extra = Extra::LeatherHide, .smalls = {"2702"}},
    // REP
    {.key = "mecanicien", .scene = Scene::Garage, .figure = Figure::Mechanic, .big = "", .extra = Extra::CarLift, .smalls = {"1f527", "1f6e2"}},
    {.key = "carrossier", .scene = Scene::Garage, .figure = Figure::Mechanic, .big = "", .extra = Extra::BodyWork, .smalls = {"1f528", "1f4a5"}},
    {.key = "mecamoto", .scene = Scene::Garage, .figure = Figure::Mechanic, .big = "1f3cd", .extra = Extra::None, .smalls = {"1f9f0", "1f527"}},
    {.key = "mecacycle", .scene = Scene::Street, .figure = Figure::Mechanic, .big = "1f6b2", .extra = Extra::None, .smalls = {"1f527", "1f6e0"}},
    {.key = "electronicien", .scene = Scene::Workshop, .figure = Figure::Technologist, .big = "", .extra = Extra::CircuitBoard, .smalls = {"1f50c", "1f50b"}},
    {.key = "peintreauto", .scene = Scene::PaintBooth, .figure = Figure::Plain, .big = "1f697", .extra = Extra::PaintSpray, .smalls = {}},
    // ALI
    {.key = "cuisinier", .scene = Scene::Kitchen, .figure = Figure::Cook, .big = "1f372", .extra = Extra::None, .smalls = {"1f37d", "1f955", "1f345"}},
    {.key = "boulanger", .scene = Scene::Bakery, .figure = Figure::Cook, .big = "1f35e", .extra = Extra::Counter, .smalls = {"1f956", "1f950"}},
    {.key = "patissier", .scene = Scene::Bakery, .figure = Figure::Cook, .big = "1f382", .extra = Extra::Counter, .smalls = {"1f370", "1f9c1"}},
    {.key = "serveur", .scene = Scene::Restaurant, .figure = Figure::Plain, .big = "1f37d", .extra = Extra::None, .smalls = {"1f4dd", "2615", "1f957"}},
    {.key = "boucher", .scene = Scene::Shop, .figure = Figure::Plain, .big = "1f356", .extra = Extra::Counter, .smalls = {"1f357", "1f953"}},
    {.key = "poissonnier", .scene = Scene::Shop, .figure = Figure::Plain, .big = "1f41f", .extra = Extra::Counter, .smalls = {"1f990", "1f980", "1f9ca"}},
    // HYG
    {.key = "entretien", .scene = Scene::Room, .figure = Figure::Plain, .big = "1f9f9", .extra = Extra::None, .smalls = {"1faa3", "1f9fc", "1f9fd"}},
    {.key = "laveur", .scene = Scene::Facade, .figure = Figure::Plain, .big = "", .extra = Extra::Windows, .smalls = {"1f9fd", "1f4a7", "1fa9c"}},
    {.key = "ramoneur", .scene = Scene::Roofs, .figure = Figure::Plain, .big = "", .extra = Extra::Chimney, .smalls = {"1f9f9", "1f4a8"}},
    {.key = "blanchisseur", .scene = Scene::Laundry, .figure = Figure::Plain, .big = "", .extra = Extra::WashingMachine, .smalls = {"1f9fa", "1f455", "1fae7"}},
    {.key = "gardien", .scene = Scene::Street, .figure = Figure::Plain, .big = "1f3e2", .extra = Extra::None, .smalls = {"1f511", "1f514", "1f5d1"}},
    {.key = "pressing", .scene = Scene::Laundry, .figure = Figure::Plain, .big = "", .extra = Extra::Iron, .smalls = {"1f455", "1f457", "1f454"}},
    // SOI
    {.key = "aidesoignant", .scene = Scene::Hospital, .figure = Figure::Health, .big = "1f6cf", .extra = Extra::None, .smalls = {"1fa7a", "1f48a", "1f3e5"}},
    {.key = "coiffeur", .scene = Scene::Salon, .figure = Figure::Plain, .big = "1f487", .extra = Extra::Mirror, .smalls = {"2702", "1f488"}},
    {.key = "assmat", .scene = Scene::Nursery, .figure = Figure::Plain, .big = "1f476", .extra = Extra::None, .smalls = {"1f37c", "1f9f8", "1f9f8"}},
    {.key = "estheticien", .scene = Scene::Salon, .figure = Figure::Plain, .big = "1f9f4", .extra = Extra::None, .smalls = {"1f485", "1f484", "1f338"}},
    {.key = "aidedomicile", .scene = Scene::Room, .figure = Figure::Plain, .big = "1f9d3", .extra = Extra::None, .smalls = {"1f3e0", "2615", "1f6d2"}},
    {.key = "ambulancier", .scene = Scene::Street, .figure = Figure::Health, .big = "1f691", .extra = Extra::None, .smalls = {"1f3e5", "1fa7a"}},
    // COM
    {.key = "vendeur", .scene = Scene::Shop, .figure = Figure::Plain, .big = "1f6cd", .extra = Extra::None, .smalls = {"1f3f7", "1f455", "1f45f"}},
    {.key = "routier", .scene = Scene::Road, .figure = Figure::Plain, .big = "1f69b", .extra = Extra::None, .smalls = {"1f4e6", "1f6e3"}},
    {.key = "caisse", .scene = Scene::Checkout, .figure = Figure::Plain, .big = "", .extra = Extra::CheckoutLane, .smalls = {}, .worker = Worker::Behind},
    {.key = "cariste", .scene = Scene::Warehouse, .figure = Figure::Builder, .big = "", .extra = Extra::Forklift, .smalls = {"1f4e6", "1f4cb"}},
    {.key = "facteur", .scene = Scene::Street, .figure = Figure::Plain, .big = "1f4eb", .extra = Extra::None, .smalls = {"2709", "1f6b2"}},
    {.key = "autobus", .scene = Scene::Road, .figure = Figure::Plain, .big = "1f68c", .extra = Extra::None, .smalls = {"1f68f", "1f3eb"}},
};
// clang-format on

QColor rgb(quint32 v) { return QColor::fromRgb(v); }

// The floor line of every setting, as a fraction of the height.
constexpr double kGround = 0.74;

void wall(QPainter& p, const QSize& s, QColor top, QColor bottom, QColor floor) {
    const int g = int(s.height() * kGround);
    QLinearGradient lg(0, 0, 0, g);
    lg.setColorAt(0, top);
    lg.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, s.width(), g), lg);
    p.fillRect(QRect(0, g, s.width(), s.height() - g), floor);
    p.setPen(QPen(floor.darker(130), 2));
    p.drawLine(0, g, s.width(), g);
}

void window(QPainter& p, const QRectF& r) {
    p.setPen(QPen(rgb(0xFFFFFF), 3));
    p.setBrush(rgb(0xBFE6FF));
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void shelves(QPainter& p, const QRectF& r, const QList<QColor>& goods) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xB07A48));
    for (int i = 0; i < 3; ++i) {
        const double y = r.top() + (i + 1) * r.height() / 3.0;
        p.drawRect(QRectF(r.left(), y - 3, r.width(), 4));
        for (int k = 0; k < 7; ++k) {
            p.setBrush(goods[(i * 7 + k) % goods.size()]);
            const double bw = r.width() / 8.5, bh = r.height() / 5.0;
            p.drawRoundedRect(QRectF(r.left() + 4 + k * r.width() / 7.0, y - 3 - bh, bw, bh), 2, 2);
        }
        p.setBrush(rgb(0xB07A48));
    }
}

void paintScene(QPainter& p, const QSize& s, Scene sc) {
    const double w = s.width(), h = s.height(), g = h * kGround;
    p.setRenderHint(QPainter::Antialiasing);
    auto sky = [&](QColor ground) {
        wall(p, s, rgb(0x7EC8F2), rgb(0xD8F0FF), ground);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QRectF(w * 0.30, h * 0.08, w * 0.16, h * 0.08));
        p.drawEllipse(QRectF(w * 0.36, h * 0.05, w * 0.12, h * 0.09));
    };
    switch (sc) {
    case Scene::Field:
        sky(rgb(0x8DBF4A));
        p.setPen(QPen(rgb(0x6A9A34), 2));
        for (int i = 0; i < 6; ++i) p.drawLine(QPointF(i * w / 5, h), QPointF(w * 0.5 + (i - 2.5) * w / 14, g));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x5E9C3A));
        p.drawEllipse(QRectF(-w * 0.1, g - h * 0.08, w * 0.6, h * 0.16));
        break;
    case Scene::Garden:
        sky(rgb(0x6DB84A));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x3F8F3A));
        for (int i = 0; i < 8; ++i) p.drawEllipse(QRectF(i * w / 7.5 - 8, g - h * 0.10, w / 6, h * 0.14));
        p.setBrush(rgb(0xD9C59A));
        p.drawRect(QRectF(w * 0.40, g, w * 0.12, h - g));
        break;
    case Scene::Meadow:
        sky(rgb(0x7DC04E));
        p.setPen(QPen(rgb(0x8B5A2B), 3));
        p.drawLine(QPointF(0, g - h * 0.06), QPointF(w, g - h * 0.06));
        p.drawLine(QPointF(0, g - h * 0.13), QPointF(w, g - h * 0.13));
        for (int i = 0; i < 9; ++i) p.drawLine(QPointF(i * w / 8 + 6, g - h * 0.18), QPointF(i * w / 8 + 6, g + 2));
        break;
    case Scene::Forest:
        sky(rgb(0x5F8F3A));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const double x = i * w / 6.5, th = h * (0.35 + 0.08 * (i % 3));
            p.setBrush(rgb(0x6B4A2A));
            p.drawRect(QRectF(x + w / 28, g - th * 0.3, w / 40, th * 0.3));
            p.setBrush(i % 2 ? rgb(0x2E6B34) : rgb(0x3C7F3E));
            QPolygonF tri({QPointF(x, g - th * 0.25), QPointF(x + w / 12, g - th), QPointF(x + w / 6, g - th * 0.25)});
            p.drawPolygon(tri);
        }
        break;
    case Scene::Site:
        sky(rgb(0xC79A5B));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xA97B43));
        p.drawEllipse(QRectF(w * 0.05, g - h * 0.04, w * 0.3, h * 0.10));
        p.setBrush(rgb(0xF2A33A));
        for (int i = 0; i < 3; ++i) {
            QPolygonF cone({QPointF(w * (0.42 + i * 0.03), h * 0.98), QPointF(w * (0.435 + i * 0.03), h * 0.88),
                            QPointF(w * (0.45 + i * 0.03), h * 0.98)});
            p.drawPolygon(cone);
        }
        break;
    case Scene::Roofs:
        wall(p, s, rgb(0x8ACFF5), rgb(0xE1F4FF), rgb(0xB5523B));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xD9B38C));
        p.drawRect(QRectF(w * 0.05, g - h * 0.25, w * 0.20, h * 0.25));
        p.setBrush(rgb(0xA04A34));
        p.drawPolygon(QPolygonF({QPointF(w * 0.03, g - h * 0.25), QPointF(w * 0.15, g - h * 0.40),
                                 QPointF(w * 0.27, g - h * 0.25)}));
        break;
    case Scene::Room:
        wall(p, s, rgb(0xF6E7C8), rgb(0xF0DDB5), rgb(0xB98550));
        window(p, QRectF(w * 0.34, h * 0.12, w * 0.18, h * 0.28));
        break;
    case Scene::Bathroom:
        wall(p, s, rgb(0xDDF1F7), rgb(0xC6E6F0), rgb(0x9FB7C2));
        p.setPen(QPen(rgb(0xA9CBD6), 1));
        for (double y = h * 0.4; y < g; y += h / 12) p.drawLine(QPointF(0, y), QPointF(w, y));
        for (double x = 0; x < w; x += h / 12) p.drawLine(QPointF(x, h * 0.4), QPointF(x, g));
        break;
    case Scene::Workshop:
        wall(p, s, rgb(0xE3D2B4), rgb(0xD4BE98), rgb(0x8A7560));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x9A6B3F));
        p.drawRect(QRectF(w * 0.30, g - h * 0.16, w * 0.68, h * 0.05));
        p.setBrush(rgb(0x6E4B2A));
        p.drawRect(QRectF(w * 0.33, g - h * 0.11, w * 0.03, h * 0.11));
        p.drawRect(QRectF(w * 0.92, g - h * 0.11, w * 0.03, h * 0.11));
        break;
    case Scene::Factory:
        wall(p, s, rgb(0xB8C3CC), rgb(0xA3B0BA), rgb(0x6E7A82));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xF2C230));
        for (double x = 0; x < w; x += w / 10) p.drawRect(QRectF(x, g + 2, w / 20, h * 0.025));
        p.setBrush(rgb(0x8E9AA4));
        p.drawRect(QRectF(0, h * 0.10, w, h * 0.03));
        break;
    case Scene::Garage:
        wall(p, s, rgb(0xCFD6DB), rgb(0xBAC3CA), rgb(0x77808A));
        p.setPen(QPen(rgb(0x9AA4AD), 2));
        p.setBrush(rgb(0xAEB7BF));
        p.drawRect(QRectF(w * 0.45, h * 0.08, w * 0.52, g - h * 0.08));
        for (double y = h * 0.14; y < g; y += h / 14) p.drawLine(QPointF(w * 0.45, y), QPointF(w * 0.97, y));
        break;
    case Scene::Kitchen:
        wall(p, s, rgb(0xFFFFFF), rgb(0xE9F3F5), rgb(0xC9A36B));
        p.setPen(QPen(rgb(0xCFE0E4), 1));
        for (double y = h * 0.05; y < g; y += h / 10) p.drawLine(QPointF(0, y), QPointF(w, y));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x9AA6AE));
        p.drawRect(QRectF(w * 0.40, g - h * 0.10, w * 0.58, h * 0.10));
        break;
    case Scene::Bakery:
        wall(p, s, rgb(0xFCE9C8), rgb(0xF5D9A8), rgb(0xB48856));
        shelves(p, QRectF(w * 0.36, h * 0.04, w * 0.6, h * 0.34), {rgb(0xD99A4E), rgb(0xC7873F), rgb(0xE8B36A)});
        break;
    case Scene::Shop:
        wall(p, s, rgb(0xFFF4DC), rgb(0xFBE6BC), rgb(0xC7B299));
        shelves(p, QRectF(w * 0.36, h * 0.04, w * 0.6, h * 0.34),
                {rgb(0xE74C3C), rgb(0x3498DB), rgb(0xF1C40F), rgb(0x2ECC71), rgb(0x9B59B6)});
        break;
    case Scene::Restaurant:
        wall(p, s, rgb(0xF7D9B5), rgb(0xEFC795), rgb(0x8E5B36));
        window(p, QRectF(w * 0.36, h * 0.10, w * 0.22, h * 0.30));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xFFFFFF));
        p.drawRect(QRectF(w * 0.45, g - h * 0.06, w * 0.5, h * 0.06));
        p.setBrush(rgb(0xD94B4B));
        for (int i = 0; i < 6; ++i) p.drawRect(QRectF(w * (0.45 + i * 0.0833), g - h * 0.06, w * 0.04, h * 0.06));
        break;
    case Scene::Facade:
        wall(p, s, rgb(0xE8C9A0), rgb(0xDDB98A), rgb(0x9C9C9C));
        break;
    case Scene::Street: {
        sky(rgb(0x8F959B));
        p.setPen(Qt::NoPen);
        const QColor houses[] = {rgb(0xE8B48A), rgb(0xC9D6A5), rgb(0xF0D38A), rgb(0xB7CBE0)};
        for (int i = 0; i < 4; ++i) {
            const QRectF r(w * (0.28 + i * 0.18), g - h * (0.30 + 0.07 * (i % 2)), w * 0.17, h * (0.30 + 0.07 * (i % 2)));
            p.setBrush(houses[i]);
            p.drawRect(r);
            p.setBrush(rgb(0xBFE6FF));
            p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.2, r.width() * 0.25, r.height() * 0.2));
            p.drawRect(QRectF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.2, r.width() * 0.25, r.height() * 0.2));
        }
        p.setBrush(rgb(0xC2C2C2));
        p.drawRect(QRectF(0, g, w, h * 0.05));
        break;
    }
    case Scene::Road:
        sky(rgb(0x6FAF48));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x555B60));
        p.drawRect(QRectF(0, g - h * 0.02, w, h * 0.20));
        p.setBrush(rgb(0xFFFFFF));
        for (double x = 0; x < w; x += w / 6) p.drawRect(QRectF(x, g + h * 0.07, w / 12, h * 0.02));
        break;
    case Scene::Laundry:
        wall(p, s, rgb(0xE4F0FA), rgb(0xCFE3F3), rgb(0xA8B8C6));
        p.setPen(QPen(rgb(0x7F8C99), 2));
        p.drawLine(QPointF(w * 0.35, h * 0.10), QPointF(w * 0.98, h * 0.10));
        break;
    case Scene::Hospital:
        wall(p, s, rgb(0xE6F7F1), rgb(0xD2EFE6), rgb(0xAFC9C0));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x3DAA6A));
        p.drawRect(QRectF(w * 0.42, h * 0.08, w * 0.05, h * 0.14));
        p.drawRect(QRectF(w * 0.395, h * 0.125, w * 0.10, h * 0.05));
        break;
    case Scene::Salon:
        wall(p, s, rgb(0xF9D8E4), rgb(0xF2C2D3), rgb(0xD6C4CC));
        p.setPen(QPen(rgb(0xE7A9BF), 1));
        for (double x = 0; x < w; x += w / 16) p.drawLine(QPointF(x, 0), QPointF(x, h * kGround));
        break;
    case Scene::Nursery:
        wall(p, s, rgb(0xFFF3B8), rgb(0xFFE9A0), rgb(0xA7D3A0));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(i % 2 ? rgb(0xFF8FA3) : rgb(0x7EC8F2));
            p.drawEllipse(QRectF(w * (0.40 + i * 0.09), h * 0.06, w * 0.05, w * 0.05));
        }
        break;
    case Scene::Warehouse:
        wall(p, s, rgb(0xC9CDD2), rgb(0xB4BAC0), rgb(0x8A8F94));
        p.setPen(QPen(rgb(0xE67E22), 3));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 2; ++i) p.drawRect(QRectF(w * 0.03 + i * w * 0.16, h * 0.12, w * 0.14, g - h * 0.12));
        break;
    case Scene::WeldingBay:
        // A welding bay: a dark wall behind the orange strips of a welding screen.
        wall(p, s, rgb(0x6F7B86), rgb(0x5E6973), rgb(0x4E555C));
        p.setPen(QPen(rgb(0x3D4348), 2));
        p.drawLine(QPointF(0, h * 0.07), QPointF(w * 0.47, h * 0.07));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(i % 2 ? QColor(0xE6, 0x5C, 0x1E, 200) : QColor(0xF0, 0x7A, 0x2A, 200));
            p.drawRect(QRectF(i * w * 0.078, h * 0.07, w * 0.074, g - h * 0.07));
        }
        break;
    case Scene::MachineShop: {
        // A machine shop: a green wall and a tool board of spanners.
        wall(p, s, rgb(0xC9D8C5), rgb(0xB3C7AE), rgb(0x7C8580));
        const QRectF board(w * 0.04, h * 0.05, w * 0.40, h * 0.28);
        p.setPen(QPen(rgb(0x8A6A48), 2));
        p.setBrush(rgb(0xD8B98C));
        p.drawRect(board);
        p.setPen(QPen(rgb(0x4D5656), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            const double bx = board.left() + board.width() * (0.10 + i * 0.16);
            p.drawLine(QPointF(bx, board.top() + board.height() * 0.15),
                       QPointF(bx, board.top() + board.height() * (0.55 + 0.06 * (i % 3))));
        }
        break;
    }
    case Scene::MetalShop:
        // A metal shop: a steel beam under the roof, a chain and its hook.
        wall(p, s, rgb(0xB7A89B), rgb(0xA39282), rgb(0x6B6460));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x4A5A6A));
        p.drawRect(QRectF(0, h * 0.05, w, h * 0.05));
        p.setPen(QPen(rgb(0x3B3B3B), 2, Qt::DotLine));
        p.drawLine(QPointF(w * 0.22, h * 0.10), QPointF(w * 0.22, h * 0.30));
        p.setPen(QPen(rgb(0x3B3B3B), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(w * 0.205, h * 0.29, w * 0.03, h * 0.05), 180 * 16, 270 * 16);
        break;
    case Scene::PlasticsHall:
        wall(p, s, rgb(0xD4ECEA), rgb(0xBFE0DC), rgb(0x8FA3A8));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x2E86C1));
        for (double x = 0; x < w; x += w / 10) p.drawRect(QRectF(x, g + 2, w / 20, h * 0.025));
        break;
    case Scene::PrintShop: {
        // A print shop: printed sheets drying on a line.
        wall(p, s, rgb(0xEFE6D6), rgb(0xE2D6C0), rgb(0x8C8378));
        p.setPen(QPen(rgb(0x6D6D6D), 1));
        p.drawLine(QPointF(0, h * 0.08), QPointF(w * 0.30, h * 0.08));
        const QColor ink[] = {rgb(0x00AEEF), rgb(0xEC008C), rgb(0xFFD400)};
        for (int i = 0; i < 3; ++i) {
            const QRectF sheet(w * (0.015 + i * 0.10), h * 0.08, w * 0.085, h * 0.16);
            p.setPen(QPen(rgb(0xB0B0B0), 1));
            p.setBrush(rgb(0xFFFFFF));
            p.drawRect(sheet);
            p.setPen(Qt::NoPen);
            p.setBrush(ink[i]);
            p.drawRect(QRectF(sheet.left() + sheet.width() * 0.15, sheet.top() + sheet.height() * 0.12,
                              sheet.width() * 0.7, sheet.height() * 0.35));
            p.setBrush(rgb(0x555555));
            for (int k = 0; k < 3; ++k)
                p.drawRect(QRectF(sheet.left() + sheet.width() * 0.15, sheet.top() + sheet.height() * (0.58 + k * 0.12),
                                  sheet.width() * 0.7, sheet.height() * 0.05));
        }
        break;
    }
    case Scene::CraneSite:
        // A building site seen from below: sky, and the gravel of the site.
        sky(rgb(0xA89278));
        break;
    case Scene::Checkout:
        // A supermarket's checkouts: a pale wall with its lights, a tiled floor.
        wall(p, s, rgb(0xE3F2E8), rgb(0xCDE6D6), rgb(0xD9DDE0));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xFFFDE8));
        for (int i = 0; i < 4; ++i) p.drawRect(QRectF(w * (0.04 + i * 0.26), h * 0.03, w * 0.18, h * 0.03));
        p.setBrush(rgb(0xC3C8CC));
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 12; ++k)
                if ((row + k) % 2) p.drawRect(QRectF(k * w / 12, g + row * (h - g) / 3, w / 12, (h - g) / 3));
        break;
    case Scene::OpenSite:
        // An open building site: sky, brown earth and a heap of sand.
        sky(rgb(0xA0714A));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xE0B870));
        p.drawEllipse(QRectF(w * 0.40, g - h * 0.05, w * 0.22, h * 0.12));
        break;
    case Scene::PaintBooth:
        // A paint booth: white walls, lights in the ceiling, a grated floor.
        wall(p, s, rgb(0xF4F6F7), rgb(0xE5E8E8), rgb(0x95A0A8));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xFFFBE0));
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(w * (0.05 + i * 0.33), h * 0.02, w * 0.24, h * 0.04));
        p.setPen(QPen(rgb(0x7F8A92), 1));
        for (double x = 0; x < w; x += w / 24) p.drawLine(QPointF(x, g), QPointF(x, h));
        break;
    }
}

// A drawn work or machine in `r`.
void paintExtra(QPainter& p, const QRectF& r, Extra e) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    switch (e) {
    case Extra::None:
    case Extra::TowerCrane:
    case Extra::CheckoutLane:
    case Extra::SiteTeam:
        break;
    case Extra::BrickWall: {
        const double bh = h / 7, bw = w / 4;
        p.setPen(QPen(rgb(0xE8E0D0), 2));
        for (int row = 0; row < 5; ++row) {
            const double off = row % 2 ? bw / 2 : 0;
            for (int k = -1; k < 4; ++k) {
                QRectF b(x + off + k * bw, y + h - (row + 1) * bh, bw, bh);
                b = b.intersected(QRectF(x, y, w, h));
                if (b.width() < 2) continue;
                p.setBrush(row % 2 ? rgb(0xB5523B) : rgb(0xC4603F));
                p.drawRect(b);
            }
        }
        break;
    }
    case Extra::RoofFrame: {
        p.setPen(QPen(rgb(0x8B5A2B), qMax(3.0, w / 40)));
        const QPointF top(x + w / 2, y + h * 0.1), l(x, y + h * 0.75), rr(x + w, y + h * 0.75);
        p.drawLine(l, top);
        p.drawLine(rr, top);
        p.drawLine(l, rr);
        p.drawLine(QPointF(x + w / 2, y + h * 0.1), QPointF(x + w / 2, y + h * 0.75));
        p.drawLine(QPointF(x + w * 0.25, y + h * 0.43), QPointF(x + w / 2, y + h * 0.75));
        p.drawLine(QPointF(x + w * 0.75, y + h * 0.43), QPointF(x + w / 2, y + h * 0.75));
        p.setPen(QPen(rgb(0x9AA4AD), 3));
        p.drawLine(QPointF(x + w * 0.1, y + h * 0.75), QPointF(x + w * 0.1, y + h));
        p.drawLine(QPointF(x + w * 0.9, y + h * 0.75), QPointF(x + w * 0.9, y + h));
        break;
    }
    case Extra::RoofTiles: {
        QPolygonF roof({QPointF(x, y + h * 0.55), QPointF(x + w * 0.5, y), QPointF(x + w, y + h * 0.55)});
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xF1E2C6));
        p.drawRect(QRectF(x + w * 0.1, y + h * 0.55, w * 0.8, h * 0.45));
        p.setBrush(rgb(0xC0553A));
        p.drawPolygon(roof);
        p.setPen(QPen(rgb(0x8E3A26), 2));
        for (int i = 1; i < 6; ++i) {
            const double yy = y + h * 0.55 * i / 6.0;
            const double half = w * 0.5 * i / 6.0;
            p.drawLine(QPointF(x + w / 2 - half, yy), QPointF(x + w / 2 + half, yy));
        }
        window(p, QRectF(x + w * 0.35, y + h * 0.65, w * 0.3, h * 0.25));
        break;
    }
    case Extra::ElecPanel: {
        const QRectF box(x + w * 0.15, y + h * 0.05, w * 0.7, h * 0.8);
        p.setPen(QPen(rgb(0x8A959E), 3));
        p.setBrush(rgb(0xEEF1F3));
        p.drawRoundedRect(box, 6, 6);
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 5; ++k) {
                const QRectF b(box.left() + 8 + k * (box.width() - 16) / 5, box.top() + 10 + row * (box.height() - 20) / 3,
                               (box.width() - 16) / 5 - 4, (box.height() - 20) / 3 - 8);
                p.setPen(QPen(rgb(0x555555), 1));
                p.setBrush(rgb(0xFFFFFF));
                p.drawRect(b);
                p.setBrush((row + k) % 3 ? rgb(0x2C3E50) : rgb(0xE74C3C));
                p.drawRect(QRectF(b.center().x() - 2, b.top() + 2, 4, b.height() / 2));
            }
        p.setPen(QPen(rgb(0xF1C40F), 3));
        p.drawLine(QPointF(box.center().x(), box.bottom()), QPointF(box.center().x(), y + h));
        break;
    }
    case Extra::Pipes: {
        p.setPen(QPen(rgb(0xB87333), qMax(5.0, w / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.moveTo(x + w * 0.1, y + h);
        path.lineTo(x + w * 0.1, y + h * 0.3);
        path.lineTo(x + w * 0.6, y + h * 0.3);
        path.lineTo(x + w * 0.6, y + h * 0.6);
        path.lineTo(x + w * 0.9, y + h * 0.6);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xC0392B));
        p.drawEllipse(QPointF(x + w * 0.35, y + h * 0.3), w * 0.09, w * 0.09);
        p.setBrush(rgb(0x8E9AA4));
        p.drawRect(QRectF(x + w * 0.55, y + h * 0.72, w * 0.43, h * 0.28));
        p.setBrush(rgb(0x3FA9F5));
        p.drawEllipse(QRectF(x + w * 0.86, y + h * 0.64, w * 0.05, h * 0.07));
        break;
    }
    case Extra::PaintRoller: {
        // A wall half painted: the fresh colour up to the roller's last
        // stroke, the roller on its long pole, the tray and the tin on a
        // dust sheet.
        const double u = w / 143.0;
        const double floorY = y + h * 0.64;
        p.setPen(Qt::NoPen);
        // The part already painted, then the stripe the roller leaves as
        // it goes up, with its ragged edges.
        const QColor paint = rgb(0x48C9B0);
        const double top = y - h * 0.44, edge = x + w * 0.40, stroke = w * 0.18;
        const QRectF roller(edge + w * 0.03, y + h * 0.04, stroke, h * 0.10);
        p.setBrush(paint);
        QPainterPath fresh;
        fresh.moveTo(x - w * 0.02, top);
        for (int i = 0; i <= 12; ++i) fresh.lineTo(edge + (i % 2 ? w * 0.025 : 0.0), top + (floorY - top) * i / 12.0);
        fresh.lineTo(x - w * 0.02, floorY);
        fresh.closeSubpath();
        p.drawPath(fresh);
        QPainterPath stripe;
        stripe.moveTo(roller.left(), roller.center().y());
        stripe.lineTo(roller.right(), roller.center().y());
        for (int i = 0; i <= 8; ++i)
            stripe.lineTo(roller.right() + (i % 2 ? w * 0.015 : 0.0),
                          roller.center().y() + (floorY - roller.center().y()) * i / 8.0);
        for (int i = 8; i >= 0; --i)
            stripe.lineTo(roller.left() - (i % 2 ? w * 0.015 : 0.0),
                          roller.center().y() + (floorY - roller.center().y()) * i / 8.0);
        stripe.closeSubpath();
        p.drawPath(stripe);
        // The roller, its frame and its long pole.
        p.setPen(QPen(rgb(0x117A65), 1 * u));
        p.setBrush(rgb(0x1ABC9C));
        p.drawRoundedRect(roller, 4 * u, 4 * u);
        p.setPen(QPen(rgb(0x7F8C8D), 2.5 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF grip(roller.right() + w * 0.08, roller.bottom() + h * 0.12);
        p.drawPolyline(QPolygonF({QPointF(roller.right(), roller.center().y()),
                                  QPointF(roller.right() + w * 0.08, roller.center().y()), grip}));
        p.setPen(QPen(rgb(0xCA8A3C), 4 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(grip, QPointF(x + w * 0.95, y + h * 0.94));
        // The dust sheet, the tray and the tin.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xE5E7E9));
        p.drawPolygon(QPolygonF({QPointF(x - w * 0.05, floorY + 2 * u), QPointF(x + w, floorY + 2 * u),
                                 QPointF(x + w, y + h), QPointF(x - w * 0.10, y + h)}));
        p.setBrush(rgb(0x95A5A6));
        p.drawPolygon(QPolygonF({QPointF(x + w * 0.40, y + h * 0.80), QPointF(x + w * 0.78, y + h * 0.80),
                                 QPointF(x + w * 0.74, y + h * 0.95), QPointF(x + w * 0.44, y + h * 0.95)}));
        p.setBrush(paint);
        p.drawRect(QRectF(x + w * 0.45, y + h * 0.815, w * 0.28, h * 0.04));
        p.setPen(QPen(rgb(0x7F8C8D), 1 * u));
        p.setBrush(rgb(0xD5D8DC));
        p.drawRect(QRectF(x + w * 0.08, y + h * 0.72, w * 0.22, h * 0.24));
        p.setPen(Qt::NoPen);
        p.setBrush(paint);
        p.drawRect(QRectF(x + w * 0.08, y + h * 0.72, w * 0.22, h * 0.06));
        p.drawRect(QRectF(x + w * 0.12, y + h * 0.78, w * 0.03, h * 0.07));
        p.drawRect(QRectF(x + w * 0.11, y + h * 0.83, w * 0.14, h * 0.08));
        break;
    }
    case Extra::FloorTiles: {
        p.setPen(QPen(rgb(0xFFFFFF), 2));
        const double t = w / 5;
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 5; ++k) {
                if (row == 0 && k > 2) continue;
                p.setBrush((row + k) % 2 ? rgb(0xE67E22) : rgb(0xF5CBA7));
                p.drawRect(QRectF(x + k * t, y + h - (row + 1) * t * 0.7, t, t * 0.7));
            }
        p.setBrush(rgb(0xF5CBA7));
        p.save();
        p.translate(x + w * 0.75, y + h * 0.25);
        p.rotate(-20);
        p.drawRect(QRectF(0, 0, t, t * 0.7));
        p.restore();
        break;
    }
    case Extra::Radiator: {
        p.setPen(QPen(rgb(0xB0B7BD), 2));
        p.setBrush(rgb(0xF4F6F7));
        const int n = 7;
        for (int i = 0; i < n; ++i)
            p.drawRoundedRect(QRectF(x + w * 0.05 + i * w * 0.9 / n, y + h * 0.25, w * 0.9 / n - 3, h * 0.6), 5, 5);
        p.setPen(QPen(QColor(0xE7, 0x4C, 0x3C, 160), 2));
        for (int i = 0; i < 3; ++i) {
            QPainterPath wave;
            const double bx = x + w * (0.25 + i * 0.25);
            wave.moveTo(bx, y + h * 0.2);
            wave.cubicTo(bx - 6, y + h * 0.14, bx + 6, y + h * 0.08, bx, y);
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
        break;
    }
    case Extra::Welding: {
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
            const double a = (190 + i * 5.8) * M_PI / 180.0, len = w * (0.16 + 0.16 * ((i * 7) % 5) / 5.0);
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
        break;
    }
    case Extra::ProductionLine: {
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
        break;
    }
    case Extra::Lathe: {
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
        break;
    }
    case Extra::PlateRolls: {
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
        break;
    }
    case Extra::InjectionPress: {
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
        break;
    }
    case Extra::PrintingPress: {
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
        break;
    }
    case Extra::PotteryWheel: {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x6E4B2A));
        p.drawRect(QRectF(x + w * 0.2, y + h * 0.7, w * 0.6, h * 0.3));
        p.setBrush(rgb(0x95A5A6));
        p.drawEllipse(QRectF(x + w * 0.1, y + h * 0.62, w * 0.8, h * 0.12));
        p.setBrush(rgb(0xB9673C));
        QPainterPath pot;
        pot.moveTo(x + w * 0.35, y + h * 0.66);
        pot.cubicTo(x + w * 0.15, y + h * 0.45, x + w * 0.35, y + h * 0.30, x + w * 0.42, y + h * 0.22);
        pot.lineTo(x + w * 0.58, y + h * 0.22);
        pot.cubicTo(x + w * 0.65, y + h * 0.30, x + w * 0.85, y + h * 0.45, x + w * 0.65, y + h * 0.66);
        pot.closeSubpath();
        p.drawPath(pot);
        break;
    }
    case Extra::CircuitBoard: {
        const QRectF b(x + w * 0.05, y + h * 0.35, w * 0.9, h * 0.5);
        p.setPen(QPen(rgb(0x145A32), 2));
        p.setBrush(rgb(0x1E8449));
        p.drawRoundedRect(b, 4, 4);
        p.setPen(QPen(rgb(0xF4D03F), 2));
        for (int i = 0; i < 5; ++i) {
            const double yy = b.top() + b.height() * (0.15 + i * 0.17);
            p.drawLine(QPointF(b.left() + 6, yy), QPointF(b.left() + b.width() * (0.4 + 0.1 * (i % 3)), yy));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x17202A));
        p.drawRect(QRectF(b.left() + b.width() * 0.55, b.top() + b.height() * 0.2, b.width() * 0.3, b.height() * 0.35));
        p.setBrush(rgb(0xE74C3C));
        p.drawEllipse(QPointF(b.left() + b.width() * 0.7, b.top() + b.height() * 0.78), 4, 4);
        p.setBrush(rgb(0x3498DB));
        p.drawRect(QRectF(b.left() + b.width() * 0.45, b.top() + b.height() * 0.65, b.width() * 0.1, b.height() * 0.2));
        break;
    }
    case Extra::PaintSpray: {
        // A spray gun with its paint cup, the cloud of paint towards the car.
        const double u = w / 143.0;
        const QPointF nozzle(x + w * 0.22, y + h * 0.20);
        QPolygonF cone({nozzle, QPointF(x + w * 0.80, y + h * 0.35), QPointF(x + w * 0.55, y + h * 0.62)});
        QRadialGradient mist(nozzle, w * 0.6);
        mist.setColorAt(0, QColor(0xE7, 0x4C, 0x3C, 200));
        mist.setColorAt(1, QColor(0xE7, 0x4C, 0x3C, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(mist);
        p.drawPolygon(cone);
        p.setBrush(QColor(0xE7, 0x4C, 0x3C, 140));
        for (int i = 0; i < 24; ++i) {
            const double t = 0.25 + 0.75 * ((i * 37) % 100) / 100.0, sdev = ((i * 53) % 100) / 100.0;
            const QPointF a = nozzle + (QPointF(x + w * 0.80, y + h * 0.35) - nozzle) * t;
            const QPointF b = nozzle + (QPointF(x + w * 0.55, y + h * 0.62) - nozzle) * t;
            p.drawEllipse(a + (b - a) * sdev, 1.6 * u, 1.6 * u);
        }
        // The gun: body, cup, handle and trigger.
        p.setPen(QPen(rgb(0x2C3E50), 1.2 * u));
        p.setBrush(rgb(0xAAB7B8));
        p.save();
        p.translate(nozzle);
        p.rotate(25);
        p.drawRoundedRect(QRectF(-w * 0.26, -h * 0.035, w * 0.26, h * 0.07), 2 * u, 2 * u);
        p.setBrush(rgb(0x5D6D7E));
        p.drawRect(QRectF(-w * 0.22, h * 0.035, w * 0.06, h * 0.17));
        p.setBrush(rgb(0xD5DBDB));
        p.drawRoundedRect(QRectF(-w * 0.18, -h * 0.17, w * 0.10, h * 0.14), 2 * u, 2 * u);
        p.setBrush(rgb(0xE74C3C));
        p.drawRect(QRectF(-w * 0.17, -h * 0.12, w * 0.08, h * 0.08));
        p.setPen(QPen(rgb(0x2C3E50), 2 * u));
        p.drawLine(QPointF(-w * 0.12, h * 0.035), QPointF(-w * 0.14, h * 0.12));
        p.restore();
        // The air hose.
        p.setPen(QPen(rgb(0x1C2833), 2 * u));
        p.setBrush(Qt::NoBrush);
        QPainterPath hose;
        hose.moveTo(x + w * 0.02, y + h * 0.30);
        hose.cubicTo(x - w * 0.05, y + h * 0.60, x + w * 0.05, y + h * 0.90, x - w * 0.08, y + h * 0.98);
        p.drawPath(hose);
        break;
    }
    case Extra::BodyWork: {
        // A car being mended: its door pushed in by a knock, the dent
        // half filled with grey filler and sanded smooth.
        const double u = w / 143.0;
        const double cs = w * 0.98;
        const QRectF car(x + w * 0.04, y + h * 1.02 - cs, cs, cs);
        p.drawPixmap(car.toRect(), pics::emoji(QStringLiteral("1f699"), int(cs)));
        const QPointF dent(car.left() + car.width() * 0.48, car.top() + car.height() * 0.60);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xBFC1B8));
        p.drawEllipse(dent + QPointF(-w * 0.06, 0), w * 0.16, h * 0.07);
        p.setPen(QPen(rgb(0x1A3D66), 1.5 * u, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({dent + QPointF(w * 0.02, -h * 0.06), dent + QPointF(w * 0.07, -h * 0.01),
                                  dent + QPointF(w * 0.04, h * 0.02), dent + QPointF(w * 0.10, h * 0.06)}));
        p.drawArc(QRectF(dent.x() + w * 0.00, dent.y() - h * 0.05, w * 0.14, h * 0.10), 100 * 16, 160 * 16);
        p.setPen(QPen(QColor(255, 255, 255, 160), 1 * u));
        for (int i = 0; i < 4; ++i)
            p.drawLine(dent + QPointF(-w * (0.16 - i * 0.04), -h * 0.03),
                       dent + QPointF(-w * (0.12 - i * 0.04), h * 0.03));
        break;
    }
    case Extra::StoneBlock: {
        // A squared block of stone on the banker, its face being dressed
        // with a chisel and mallet, chips of stone at its foot.
        const double u = w / 143.0;
        const QPointF a(x + w * 0.10, y + h * 0.38), b(x + w * 0.72, y + h * 0.38), c(x + w * 0.72, y + h * 0.80),
            d(x + w * 0.10, y + h * 0.80), depth(w * 0.20, -h * 0.16);
        p.setPen(QPen(rgb(0x8C867A), 1.2 * u));
        p.setBrush(rgb(0xE4E0D6));
        p.drawPolygon(QPolygonF({a, b, b + depth, a + depth}));
        p.setBrush(rgb(0xB9B3A6));
        p.drawPolygon(QPolygonF({b, c, c + depth, b + depth}));
        p.setBrush(rgb(0xD3CEC2));
        p.drawPolygon(QPolygonF({a, b, c, d}));
        // The moulding already cut along the top of the face.
        p.setPen(QPen(rgb(0x8C867A), 1.5 * u));
        p.drawLine(QPointF(a.x(), a.y() + h * 0.08), QPointF(b.x(), b.y() + h * 0.08));
        p.drawLine(QPointF(a.x(), a.y() + h * 0.13), QPointF(b.x(), b.y() + h * 0.13));
        // Tool marks on the part still rough.
        p.setPen(QPen(rgb(0xA39D90), 1 * u));
        for (int i = 0; i < 7; ++i)
            p.drawLine(QPointF(a.x() + w * (0.30 + i * 0.05), a.y() + h * 0.20),
                       QPointF(a.x() + w * (0.27 + i * 0.05), d.y() - h * 0.04));
        // The grain of the stone.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xB3AC9E));
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(a.x() + (c.x() - a.x()) * (((i * 37) % 100) / 100.0),
                                  a.y() + (c.y() - a.y()) * (0.2 + 0.75 * ((i * 61) % 100) / 100.0)),
                          1.2 * u, 1.2 * u);
        // The chisel against the face and the mallet behind it.
        p.setPen(QPen(rgb(0x5D6D7E), 3 * u, Qt::SolidLine, Qt::RoundCap));
        const QPointF tip(a.x() + w * 0.28, a.y() + h * 0.24);
        p.drawLine(tip, tip + QPointF(-w * 0.16, -h * 0.22));
        p.setPen(QPen(rgb(0x6E4B2A), 3 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tip + QPointF(-w * 0.20, -h * 0.28), tip + QPointF(-w * 0.34, -h * 0.10));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x9C6B3F));
        p.save();
        p.translate(tip + QPointF(-w * 0.20, -h * 0.28));
        p.rotate(-40);
        p.drawRoundedRect(QRectF(-w * 0.08, -h * 0.05, w * 0.16, h * 0.10), 3 * u, 3 * u);
        p.restore();
        // The banker and the chips.
        p.setBrush(rgb(0x7B6A58));
        p.drawRect(QRectF(x + w * 0.02, y + h * 0.80, w * 0.86, h * 0.06));
        p.drawRect(QRectF(x + w * 0.08, y + h * 0.86, w * 0.06, h * 0.14));
        p.drawRect(QRectF(x + w * 0.76, y + h * 0.86, w * 0.06, h * 0.14));
        p.setBrush(rgb(0xE4E0D6));
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(x + w * (0.22 + i * 0.09), y + h * (0.93 + 0.02 * (i % 3))), 2.2 * u, 1.6 * u);
        break;
    }
    case Extra::SewingMachine: {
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
        break;
    }
    case Extra::LeatherHide: {
        // A tanned hide pinned out on the wall, the chalked outline of a
        // piece to cut from it.
        const double u = w / 143.0;
        const QPointF c(x + w * 0.34, y + h * 0.06);
        const double sx = w * 0.30, sy = h * 0.30;
        const double outline[][2] = {{-0.35, -0.95}, {0.0, -0.80},  {0.35, -0.95}, {0.45, -0.70}, {0.95, -0.85},
                                     {0.75, -0.35},  {0.70, 0.35},  {0.95, 0.85},  {0.45, 0.70},  {0.0, 0.90},
                                     {-0.45, 0.70},  {-0.95, 0.85}, {-0.70, 0.35}, {-0.75, -0.35}, {-0.95, -0.85},
                                     {-0.45, -0.70}};
        QPolygonF hide;
        for (const auto& pt : outline) hide << c + QPointF(pt[0] * sx, pt[1] * sy);
        p.setPen(QPen(rgb(0x6E2C00), 1.5 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(rgb(0xA0522D));
        p.drawPolygon(hide);
        p.setPen(QPen(rgb(0xFDEBD0), 1.2 * u, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(c.x() - sx * 0.45, c.y() - sy * 0.40, sx * 0.90, sy * 0.70), 4 * u, 4 * u);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x7F8C8D));
        for (int i : {2, 4, 7, 11, 14}) p.drawEllipse(hide[i], 1.8 * u, 1.8 * u);
        break;
    }
    case Extra::CarLift: {
        // A car raised on a two-post lift, a wheel off, the oil pan below.
        const double u = w / 143.0;
        p.setPen(QPen(rgb(0x7D6608), 1.5 * u));
        p.setBrush(rgb(0xF4D03F));
        p.drawRect(QRectF(x + w * 0.00, y - h * 0.05, w * 0.07, h * 1.05));
        p.drawRect(QRectF(x + w * 0.90, y - h * 0.05, w * 0.07, h * 1.05));
        p.setBrush(rgb(0x5D6D7E));
        p.drawRect(QRectF(x + w * 0.05, y + h * 0.46, w * 0.88, h * 0.04));
        const double cs = w * 0.80;
        p.drawPixmap(QRectF(x + w * 0.10, y + h * 0.50 - cs * 0.78, cs, cs).toRect(),
                     pics::emoji(QStringLiteral("1f697"), int(cs)));
        // The wheel taken off and the pan catching the oil.
        const QPointF wc(x + w * 0.30, y + h * 0.84);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x17202A));
        p.drawEllipse(wc, h * 0.14, h * 0.14);
        p.setBrush(rgb(0xBDC3C7));
        p.drawEllipse(wc, h * 0.07, h * 0.07);
        p.setBrush(rgb(0x7F8C8D));
        p.drawRect(QRectF(x + w * 0.55, y + h * 0.90, w * 0.28, h * 0.06));
        p.setBrush(rgb(0x3D3D1F));
        p.drawEllipse(QPointF(x + w * 0.69, y + h * 0.62), 1.8 * u, 2.6 * u);
        p.drawEllipse(QPointF(x + w * 0.69, y + h * 0.75), 1.8 * u, 2.6 * u);
        break;
    }
    case Extra::Windows: {
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 2; ++k)
                window(p, QRectF(x + w * (0.05 + k * 0.5), y + h * (0.05 + row * 0.48), w * 0.40, h * 0.40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QRectF(x + w * 0.12, y + h * 0.12, w * 0.18, h * 0.1));
        break;
    }
    case Extra::WashingMachine: {
        const QRectF m(x + w * 0.15, y + h * 0.15, w * 0.7, h * 0.85);
        p.setPen(QPen(rgb(0xAAB7B8), 2));
        p.setBrush(rgb(0xFDFEFE));
        p.drawRoundedRect(m, 6, 6);
        p.drawLine(QPointF(m.left(), m.top() + m.height() * 0.18), QPointF(m.right(), m.top() + m.height() * 0.18));
        p.setBrush(rgb(0x5DADE2));
        p.setPen(QPen(rgb(0x85929E), 4));
        const double r = qMin(m.width(), m.height()) * 0.30;
        p.drawEllipse(QPointF(m.center().x(), m.top() + m.height() * 0.58), r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xE74C3C));
        p.drawEllipse(QPointF(m.right() - 12, m.top() + 10), 4, 4);
        break;
    }
    case Extra::Iron: {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x85929E));
        p.drawRect(QRectF(x, y + h * 0.62, w, h * 0.07));
        p.setPen(QPen(rgb(0x85929E), 3));
        p.drawLine(QPointF(x + w * 0.2, y + h * 0.69), QPointF(x + w * 0.75, y + h));
        p.drawLine(QPointF(x + w * 0.75, y + h * 0.69), QPointF(x + w * 0.2, y + h));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x5DADE2));
        QPolygonF sole({QPointF(x + w * 0.35, y + h * 0.60), QPointF(x + w * 0.85, y + h * 0.60), QPointF(x + w * 0.85, y + h * 0.48),
                        QPointF(x + w * 0.55, y + h * 0.44)});
        p.drawPolygon(sole);
        p.setPen(QPen(rgb(0x2E4053), 4));
        p.drawLine(QPointF(x + w * 0.58, y + h * 0.36), QPointF(x + w * 0.80, y + h * 0.36));
        p.drawLine(QPointF(x + w * 0.80, y + h * 0.36), QPointF(x + w * 0.80, y + h * 0.47));
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(x + w * (0.45 + i * 0.1), y + h * 0.30), QPointF(x + w * (0.43 + i * 0.1), y + h * 0.16));
        break;
    }
    case Extra::Mirror: {
        p.setPen(QPen(rgb(0xC9A227), 4));
        p.setBrush(rgb(0xD6EAF8));
        p.drawEllipse(QRectF(x + w * 0.1, y, w * 0.8, h * 0.55));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x6C3483));
        p.drawRect(QRectF(x, y + h * 0.78, w, h * 0.08));
        break;
    }
    case Extra::Forklift: {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xF1C40F));
        p.drawRoundedRect(QRectF(x + w * 0.30, y + h * 0.45, w * 0.55, h * 0.35), 5, 5);
        p.setBrush(rgb(0x2C3E50));
        p.setPen(QPen(rgb(0x2C3E50), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x + w * 0.45, y + h * 0.15, w * 0.32, h * 0.32));
        p.setPen(QPen(rgb(0x566573), 4));
        p.drawLine(QPointF(x + w * 0.26, y + h * 0.05), QPointF(x + w * 0.26, y + h * 0.9));
        p.drawLine(QPointF(x + w * 0.26, y + h * 0.88), QPointF(x + w * 0.02, y + h * 0.88));
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0x17202A));
        p.drawEllipse(QPointF(x + w * 0.40, y + h * 0.85), h * 0.11, h * 0.11);
        p.drawEllipse(QPointF(x + w * 0.76, y + h * 0.85), h * 0.11, h * 0.11);
        const double bs = h * 0.28;
        p.drawPixmap(QRectF(x + w * 0.0, y + h * 0.86 - bs, bs, bs).toRect(), pics::emoji(QStringLiteral("1f4e6"), int(bs)));
        break;
    }
    case Extra::Chimney: {
        // A roof with its chimney, soot rising.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xC0553A));
        p.drawPolygon(QPolygonF({QPointF(x, y + h), QPointF(x + w * 0.35, y + h * 0.45), QPointF(x + w, y + h * 0.45),
                                 QPointF(x + w, y + h)}));
        p.setBrush(rgb(0xA04030));
        p.drawRect(QRectF(x + w * 0.55, y + h * 0.10, w * 0.2, h * 0.40));
        p.setBrush(rgb(0x7B3324));
        p.drawRect(QRectF(x + w * 0.52, y + h * 0.06, w * 0.26, h * 0.07));
        p.setBrush(QColor(60, 60, 60, 150));
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(x + w * (0.62 + i * 0.07), y - h * (0.02 + i * 0.10)), w * 0.07, w * 0.06);
        break;
    }
    case Extra::Counter: {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xD5DBDB));
        p.drawRect(QRectF(x - w * 0.15, y + h * 0.70, w * 1.15, h * 0.30));
        p.setBrush(rgb(0xAEB6BF));
        p.drawRect(QRectF(x - w * 0.15, y + h * 0.70, w * 1.15, h * 0.05));
        break;
    }
    }
    p.restore();
}

// The crane's cab, where its operator sits: hung on the mast's side just
// under the jib, glazed on its front.
QRectF craneCab(const QSizeF& s) { return {s.width() * 0.04, s.height() * 0.17, s.width() * 0.33, s.height() * 0.42}; }
QRectF craneCabWindow(const QSizeF& s) { return craneCab(s).adjusted(s.width() * 0.025, s.height() * 0.035, -s.width() * 0.025, -s.height() * 0.07); }

// A lattice girder from a to b, `depth` thick (perpendicular to its length).
void lattice(QPainter& p, QPointF a, QPointF b, double depth, const QColor& c, double pen) {
    const QPointF along = b - a;
    const double len = std::hypot(along.x(), along.y());
    const QPointF n(-along.y() / len * depth, along.x() / len * depth);
    p.setPen(QPen(c, pen * 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.drawLine(a + n, b + n);
    p.setPen(QPen(c, pen, Qt::SolidLine, Qt::RoundCap));
    const int bays = qMax(2, int(len / (std::abs(depth) * 1.2)));
    for (int i = 0; i < bays; ++i) {
        const QPointF p0 = a + along * (double(i) / bays), p1 = a + along * (double(i + 1) / bays);
        p.drawLine(p0, p1 + n);
        p.drawLine(p1 + n, p1);
    }
}

// A tower crane: its mast, its jib over the site, the counterweight, the
// cab, and a steel beam hanging from the hook above a building going up.
void paintTowerCrane(QPainter& p, const QSizeF& s) {
    const double w = s.width(), h = s.height(), g = h * kGround, u = w / 143.0;
    const QColor yellow = rgb(0xF2B705), concrete = rgb(0xC3C8CC);
    // The building going up, right of the mast: two concrete floors and
    // the columns of a third, the bars standing out of them.
    const double bl = w * 0.56, br = w * 0.99, floorH = h * 0.13;
    p.setPen(QPen(rgb(0x7B7D7D), 0.8 * u));
    p.setBrush(concrete);
    for (int f = 0; f < 2; ++f) {
        const double top = g - floorH * (f + 1);
        p.drawRect(QRectF(bl, top, br - bl, h * 0.03));
        for (int k = 0; k < 4; ++k) p.drawRect(QRectF(bl + w * 0.01 + k * (br - bl - w * 0.05) / 3, top + h * 0.03, w * 0.03, floorH - h * 0.03));
    }
    p.setBrush(rgb(0xD5D8DC));
    const double third = g - floorH * 2;
    for (int k = 0; k < 4; ++k) p.drawRect(QRectF(bl + w * 0.01 + k * (br - bl - w * 0.05) / 3, third - h * 0.07, w * 0.03, h * 0.07));
    p.setPen(QPen(rgb(0x6E2C00), 0.7 * u));
    for (int k = 0; k < 4; ++k) {
        const double cx = bl + w * 0.025 + k * (br - bl - w * 0.05) / 3;
        p.drawLine(QPointF(cx - w * 0.007, third - h * 0.07), QPointF(cx - w * 0.007, third - h * 0.11));
        p.drawLine(QPointF(cx + w * 0.007, third - h * 0.07), QPointF(cx + w * 0.007, third - h * 0.11));
    }
    // The mast, from its base on the ground up to the slewing ring.
    const double mastL = w * 0.40, mastR = w * 0.47, ring = h * 0.15;
    lattice(p, QPointF(mastL, g + h * 0.02), QPointF(mastL, ring), -(mastR - mastL), yellow, 1.0 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x566573));
    p.drawRect(QRectF(mastL - w * 0.04, g, mastR - mastL + w * 0.08, h * 0.05));
    // The jib to the right, the counter-jib to the left with its weights,
    // the tower top and its ties.
    const double jib = h * 0.07, depth = h * 0.065;
    lattice(p, QPointF(mastL, jib), QPointF(w * 1.01, jib), depth, yellow, 0.9 * u);
    lattice(p, QPointF(w * -0.01, jib), QPointF(mastL, jib), depth, yellow, 0.9 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(yellow.darker(110));
    p.drawPolygon(QPolygonF({QPointF(mastL, jib), QPointF((mastL + mastR) / 2, -h * 0.04), QPointF(mastR, jib)}));
    p.setPen(QPen(rgb(0x2C3E50), 0.6 * u));
    p.drawLine(QPointF((mastL + mastR) / 2, 0), QPointF(w * 0.85, jib));
    p.drawLine(QPointF((mastL + mastR) / 2, 0), QPointF(w * 0.03, jib));
    p.setPen(QPen(rgb(0x5D6D7E), 0.6 * u));
    p.setBrush(rgb(0x95A5A6));
    for (int k = 0; k < 2; ++k) p.drawRect(QRectF(w * (0.005 + k * 0.05), jib + depth, w * 0.045, h * 0.08));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x34495E));
    p.drawRect(QRectF(mastL - w * 0.01, ring - h * 0.02, mastR - mastL + w * 0.02, h * 0.035));
    // The trolley on the jib, the cable, the hook and the beam on its two
    // slings, above the floor it is going on.
    const double tx = w * 0.77, hookY = h * 0.27;
    p.setBrush(rgb(0x2C3E50));
    p.drawRect(QRectF(tx - w * 0.035, jib + depth, w * 0.07, h * 0.03));
    p.setPen(QPen(rgb(0x2C3E50), 0.7 * u));
    p.drawLine(QPointF(tx - w * 0.012, jib + depth + h * 0.03), QPointF(tx - w * 0.012, hookY));
    p.drawLine(QPointF(tx + w * 0.012, jib + depth + h * 0.03), QPointF(tx + w * 0.012, hookY));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE67E22));
    p.drawRect(QRectF(tx - w * 0.03, hookY, w * 0.06, h * 0.045));
    p.setPen(QPen(rgb(0x2C3E50), 1.0 * u));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(tx - w * 0.018, hookY + h * 0.04, w * 0.036, h * 0.045), 180 * 16, 270 * 16);
    const double beamY = h * 0.40;
    p.setPen(QPen(rgb(0x2C3E50), 0.8 * u));
    p.drawLine(QPointF(tx, hookY + h * 0.06), QPointF(w * 0.64, beamY));
    p.drawLine(QPointF(tx, hookY + h * 0.06), QPointF(w * 0.90, beamY));
    p.setPen(QPen(rgb(0x641E16), 0.6 * u));
    p.setBrush(rgb(0xA93226));
    p.drawRect(QRectF(w * 0.60, beamY, w * 0.34, h * 0.014));
    p.drawRect(QRectF(w * 0.60, beamY + h * 0.046, w * 0.34, h * 0.014));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(w * 0.60, beamY + h * 0.012, w * 0.34, h * 0.036));
    // The cab's body and its arm to the mast; the operator and the glass
    // are drawn over it.
    const QRectF cab = craneCab(s);
    p.setPen(QPen(rgb(0x2C3E50), 2.0 * u));
    p.drawLine(QPointF(cab.right(), cab.top() + cab.height() * 0.25), QPointF(mastL, cab.top() + cab.height() * 0.25));
    p.drawLine(QPointF(cab.right(), cab.bottom() - cab.height() * 0.2), QPointF(mastL, cab.top() + cab.height() * 0.05));
    p.setPen(QPen(rgb(0x7D6608), 1.0 * u));
    p.setBrush(yellow);
    p.drawRoundedRect(cab, 3 * u, 3 * u);
    p.setBrush(rgb(0xAED6F1));
    p.drawRect(craneCabWindow(s));
}

// Over the operator in the cab: the controls in the hands, the window's
// frame and a glint on the glass.
void paintCraneCabGlass(QPainter& p, const QSizeF& s) {
    const double u = s.width() / 143.0;
    const QRectF win = craneCabWindow(s), cab = craneCab(s);
    p.setPen(QPen(rgb(0x1C2833), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(win.left() + win.width() * 0.18, win.bottom()), QPointF(win.left() + win.width() * 0.12, win.bottom() - win.height() * 0.22));
    p.drawLine(QPointF(win.right() - win.width() * 0.18, win.bottom()), QPointF(win.right() - win.width() * 0.12, win.bottom() - win.height() * 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE74C3C));
    p.drawEllipse(QPointF(win.left() + win.width() * 0.12, win.bottom() - win.height() * 0.24), 1.6 * u, 1.6 * u);
    p.drawEllipse(QPointF(win.right() - win.width() * 0.12, win.bottom() - win.height() * 0.24), 1.6 * u, 1.6 * u);
    p.setBrush(rgb(0x566573));
    p.drawRect(QRectF(cab.left(), win.bottom(), cab.width(), cab.bottom() - win.bottom()));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(QPolygonF({QPointF(win.right() - win.width() * 0.30, win.top()), QPointF(win.right() - win.width() * 0.16, win.top()),
                             QPointF(win.right() - win.width() * 0.40, win.bottom()), QPointF(win.right() - win.width() * 0.54, win.bottom())}));
    p.setPen(QPen(rgb(0x7D6608), 1.4 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRect(win);
}

// A supermarket checkout: the scanner and the till before the cashier,
// the belt bringing the shopping, the lane's number on its pole.
QRectF checkoutTop(const QSizeF& s) { return {0, s.height() * 0.66, s.width(), s.height() * 0.05}; }

void paintCheckoutLane(QPainter& p, const QSizeF& s) {
    const double w = s.width(), h = s.height(), u = w / 143.0;
    const double top = checkoutTop(s).top();
    // The lane's number.
    p.setPen(QPen(rgb(0x7F8C8D), 1.2 * u));
    p.drawLine(QPointF(w * 0.90, h * 0.22), QPointF(w * 0.90, top));
    p.setPen(QPen(rgb(0x1A5276), 0.8 * u));
    p.setBrush(rgb(0x2E86C1));
    const QRectF sign(w * 0.83, h * 0.06, w * 0.14, h * 0.17);
    p.drawRoundedRect(sign, 2 * u, 2 * u);
    p.setPen(Qt::white);
    p.setFont(pics::pxFont(QStringLiteral("Arial"), int(sign.height() * 0.8), true));
    p.drawText(sign, Qt::AlignCenter, QStringLiteral("3"));
    // The counter's top and front, the whole width.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x5D6D7E));
    p.drawRect(QRectF(0, top + h * 0.05, w, h - top));
    p.setBrush(rgb(0x85929E));
    p.drawRect(QRectF(0, top + h * 0.10, w, h * 0.015));
    p.setBrush(rgb(0xD6DBDF));
    p.drawRect(checkoutTop(s));
    // The belt, its rollers showing through, and the shopping on it.
    const double beltL = w * 0.67, beltT = top - h * 0.035;
    p.setBrush(rgb(0x17202A));
    p.drawRoundedRect(QRectF(beltL, beltT, w - beltL + 2, h * 0.05), 2 * u, 2 * u);
    p.setPen(QPen(rgb(0x515A5A), 0.6 * u));
    for (double xx = beltL + w * 0.02; xx < w; xx += w * 0.035) p.drawLine(QPointF(xx, beltT + h * 0.008), QPointF(xx - w * 0.01, beltT + h * 0.042));
    p.setPen(Qt::NoPen);
    const int bread = int(h * 0.17), fruit = int(h * 0.12);
    p.drawPixmap(QPointF(w * 0.68, beltT - bread * 0.80), pics::emoji(QStringLiteral("1f956"), bread));
    p.setBrush(rgb(0xFDFEFE));
    p.drawRect(QRectF(w * 0.80, beltT - h * 0.16, w * 0.06, h * 0.16));
    p.setBrush(rgb(0x3498DB));
    p.drawRect(QRectF(w * 0.80, beltT - h * 0.11, w * 0.06, h * 0.04));
    p.drawPixmap(QPointF(w * 0.88, beltT - fruit * 0.85), pics::emoji(QStringLiteral("1f345"), fruit));
    // The scanner's glass in the counter, its red line.
    p.setBrush(rgb(0x1B2631));
    p.drawRect(QRectF(w * 0.40, top + h * 0.008, w * 0.09, h * 0.034));
    p.setPen(QPen(rgb(0xFF3030), 0.8 * u));
    p.drawLine(QPointF(w * 0.405, top + h * 0.025), QPointF(w * 0.485, top + h * 0.025));
    // The till: its drawer, its screen showing the total, the card reader.
    p.setPen(QPen(rgb(0x212F3C), 0.8 * u));
    p.setBrush(rgb(0xABB2B9));
    p.drawRect(QRectF(w * 0.50, top - h * 0.08, w * 0.13, h * 0.08));
    p.drawLine(QPointF(w * 0.52, top - h * 0.04), QPointF(w * 0.61, top - h * 0.04));
    p.setBrush(rgb(0x424949));
    p.drawRect(QRectF(w * 0.555, top - h * 0.16, w * 0.02, h * 0.08));
    const QRectF screen(w * 0.48, top - h * 0.33, w * 0.17, h * 0.17);
    p.setBrush(rgb(0x212F3C));
    p.drawRoundedRect(screen, 1.5 * u, 1.5 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x0B3D2E));
    p.drawRect(screen.adjusted(1.5 * u, 1.5 * u, -1.5 * u, -1.5 * u));
    p.setPen(rgb(0x2ECC71));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), qMax(6, int(screen.height() * 0.36)), true));
    p.drawText(screen, Qt::AlignCenter, QString::fromUtf8("12,50 €"));
    p.setPen(QPen(rgb(0x212F3C), 0.8 * u));
    p.setBrush(rgb(0x34495E));
    p.drawRoundedRect(QRectF(w * 0.64, top - h * 0.11, w * 0.035, h * 0.11), 1.5 * u, 1.5 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x85C1E9));
    p.drawRect(QRectF(w * 0.645, top - h * 0.10, w * 0.025, h * 0.025));
}

// The cashier behind the counter: where the head is drawn, the shoulders
// in the shop's red polo under it (the counter, drawn next, hides the
// rest), and the left hand passing a box over the scanner's glass.
QRectF cashierHead(const QSizeF& s, double size, int margin) {
    return {margin + s.width() * 0.03, s.height() * 0.08, size, size};
}

const QColor kPolo = rgb(0xD63A2F), kPoloShade = rgb(0xA82A22), kSkin = rgb(0xFFDC5D), kSkinShade = rgb(0xF9CA55),
             kSkinLine = rgb(0xEF9645);

void paintCashierBody(QPainter& p, const QSizeF& s, const QRectF& head) {
    const double hs = head.width(), cx = head.center().x(), top = head.top();
    p.setPen(Qt::NoPen);
    // The shoulders and the chest, the name badge on it.
    p.setBrush(kPolo);
    p.drawRoundedRect(QRectF(cx - 0.62 * hs, top + 0.97 * hs, 1.24 * hs, s.height() - top - 0.97 * hs), 0.28 * hs,
                      0.28 * hs);
    p.setBrush(rgb(0xFDFEFE));
    const QRectF badge(cx + 0.20 * hs, top + 1.20 * hs, 0.24 * hs, 0.11 * hs);
    p.drawRoundedRect(badge, 0.02 * hs, 0.02 * hs);
    p.setBrush(rgb(0x2E86C1));
    p.drawRect(QRectF(badge.left(), badge.top(), badge.width(), badge.height() * 0.35));
    // The neck, shaded under the chin, and the open collar.
    p.setBrush(kSkinShade);
    p.drawRect(QRectF(cx - 0.13 * hs, top + 0.80 * hs, 0.26 * hs, 0.24 * hs));
    p.setBrush(kSkin);
    p.drawPolygon(QPolygonF({QPointF(cx - 0.13 * hs, top + 1.03 * hs), QPointF(cx + 0.13 * hs, top + 1.03 * hs),
                             QPointF(cx, top + 1.19 * hs)}));
    p.setBrush(kPoloShade);
    for (const double side : {-1.0, 1.0})
        p.drawPolygon(QPolygonF({QPointF(cx + side * 0.17 * hs, top + 0.96 * hs),
                                 QPointF(cx + side * 0.01 * hs, top + 1.19 * hs),
                                 QPointF(cx + side * 0.24 * hs, top + 1.14 * hs)}));
    p.setPen(QPen(kPoloShade, qMax(1.0, 0.03 * hs)));
    p.drawLine(QPointF(cx, top + 1.19 * hs), QPointF(cx, top + 1.36 * hs));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFDFEFE));
    for (const double y : {1.25, 1.32}) p.drawEllipse(QPointF(cx + 0.035 * hs, top + y * hs), 0.018 * hs, 0.018 * hs);
}

// Drawn over the counter: the arm down from the shoulder, the hand holding
// a box of cereal by its side, its barcode over the scanner's red light.
void paintCashierHand(QPainter& p, const QSizeF& s, const QRectF& head) {
    const double w = s.width(), h = s.height(), hs = head.width(), cx = head.center().x(), top = head.top();
    const double counter = checkoutTop(s).top();
    const QRectF box(w * 0.425, counter - h * 0.14, w * 0.07, h * 0.13);
    const QPointF shoulder(cx + 0.48 * hs, top + 1.06 * hs), elbow(cx + 0.62 * hs, top + 1.36 * hs),
        hand(box.left() - w * 0.004, box.center().y() + h * 0.015);
    // The light from the glass up to the barcode.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x30, 0x30, 90));
    p.drawPolygon(QPolygonF({QPointF(w * 0.43, counter + h * 0.02), QPointF(w * 0.465, counter + h * 0.02),
                             QPointF(box.right() - w * 0.002, box.bottom() - h * 0.03),
                             QPointF(box.left() + w * 0.02, box.bottom() - h * 0.03)}));
    // The forearm, then the short sleeve over it.
    p.setPen(QPen(kSkin, 0.17 * hs, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, hand);
    p.setPen(QPen(kPolo, 0.26 * hs, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, elbow - (elbow - shoulder) * 0.25);
    p.setPen(QPen(kPoloShade, 0.05 * hs, Qt::SolidLine, Qt::FlatCap));
    const QPointF hem = elbow - (elbow - shoulder) * 0.25, across(0.11 * hs, -0.05 * hs);
    p.drawLine(hem - across, hem + across);
    // The box and its barcode.
    p.setPen(QPen(rgb(0xB9770E), qMax(1.0, 0.012 * hs)));
    p.setBrush(rgb(0xF5B041));
    p.drawRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE74C3C));
    p.drawRect(QRectF(box.left(), box.top() + box.height() * 0.12, box.width(), box.height() * 0.22));
    const QRectF label(box.left() + box.width() * 0.35, box.bottom() - box.height() * 0.42, box.width() * 0.55,
                       box.height() * 0.34);
    p.setBrush(rgb(0xFDFEFE));
    p.drawRect(label);
    p.setBrush(rgb(0x17202A));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(label.left() + label.width() * (0.10 + i * 0.14), label.top() + label.height() * 0.12,
                          label.width() * (i % 2 ? 0.05 : 0.09), label.height() * 0.76));
    // The hand round the box's side: the palm, the fingers across its front
    // and the thumb on top.
    p.setBrush(kSkin);
    p.drawEllipse(hand, 0.085 * hs, 0.11 * hs);
    const double fh = 0.055 * hs;
    for (int i = 0; i < 3; ++i) {
        const QRectF finger(hand.x() - 0.02 * hs, hand.y() - 0.07 * hs + i * fh * 1.02, 0.12 * hs, fh);
        p.setBrush(kSkin);
        p.drawRoundedRect(finger, fh / 2, fh / 2);
        p.setPen(QPen(kSkinLine, qMax(0.8, 0.012 * hs)));
        p.drawLine(QPointF(finger.left() + fh * 0.6, finger.bottom()),
                   QPointF(finger.right() - fh * 0.4, finger.bottom()));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(kSkin);
    p.drawRoundedRect(QRectF(hand.x() - 0.06 * hs, hand.y() - 0.14 * hs, 0.14 * hs, 0.06 * hs), 0.03 * hs, 0.03 * hs);
}

// A site manager's work: the plans on their board, and the team at work
// on the building as told (the megaphone is drawn over the manager).
void paintSiteTeam(QPainter& p, const QSizeF& s) {
    const double w = s.width(), h = s.height(), g = h * kGround, u = w / 143.0;
    // The building: a concrete frame of two floors, its formwork.
    p.setPen(QPen(rgb(0x7B7D7D), 0.8 * u));
    p.setBrush(rgb(0xC8CCCF));
    // Low enough for the helmet of the one on the upper floor to show whole.
    const double bl = w * 0.56, br = w * 0.99, storey = h * 0.245, roof = g - 2 * storey;
    for (int f = 1; f <= 2; ++f) p.drawRect(QRectF(bl, g - storey * f, br - bl, h * 0.035));
    for (int k = 0; k < 3; ++k) {
        const double cx = bl + w * 0.01 + k * (br - bl - w * 0.04) / 2;
        p.drawRect(QRectF(cx, roof + h * 0.035, w * 0.03, g - roof - h * 0.035));
    }
    p.setBrush(rgb(0xB9770E));
    p.drawRect(QRectF(bl + w * 0.05, roof - h * 0.08, w * 0.16, h * 0.08));
    // The team: one on the upper floor, one on the lower floor, one on the
    // ground with a wheelbarrow's load of sand.
    const int team = int(h * 0.21);
    p.drawPixmap(QPointF(w * 0.78, roof - team), pics::emoji(QStringLiteral("1f477-200d-2640-fe0f"), team));
    p.drawPixmap(QPointF(w * 0.66, g - storey - team), pics::emoji(QStringLiteral("1f477"), team));
    p.drawPixmap(QPointF(w * 0.84, h - team - h * 0.03), pics::emoji(QStringLiteral("1f477-200d-2642-fe0f"), team));
    p.setPen(QPen(rgb(0x1C2833), 0.9 * u));
    p.setBrush(rgb(0x27AE60));
    p.drawPolygon(QPolygonF({QPointF(w * 0.66, h * 0.86), QPointF(w * 0.80, h * 0.86), QPointF(w * 0.77, h * 0.93), QPointF(w * 0.68, h * 0.93)}));
    p.setBrush(rgb(0x1C2833));
    p.drawEllipse(QPointF(w * 0.665, h * 0.95), 2.2 * u, 2.2 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE0B870));
    p.drawEllipse(QRectF(w * 0.675, h * 0.83, w * 0.11, h * 0.05));
    // The plans pinned on a board on its stand beside the manager: a blue
    // sheet with the walls and the rooms of the building in white.
    const QRectF board(w * 0.33, h * 0.10, w * 0.21, h * 0.34);
    p.setPen(QPen(rgb(0x6E4B2A), 1.6 * u));
    p.drawLine(QPointF(board.left() + board.width() * 0.15, board.bottom()), QPointF(board.left(), g + h * 0.02));
    p.drawLine(QPointF(board.right() - board.width() * 0.15, board.bottom()), QPointF(board.right(), g + h * 0.02));
    p.setPen(QPen(rgb(0x1B4F72), 0.9 * u));
    p.setBrush(rgb(0x2874A6));
    p.drawRect(board);
    p.setPen(QPen(QColor(255, 255, 255, 235), 0.9 * u));
    p.setBrush(Qt::NoBrush);
    const QRectF plan = board.adjusted(board.width() * 0.12, board.height() * 0.12, -board.width() * 0.12, -board.height() * 0.12);
    p.drawRect(plan);
    p.drawLine(QPointF(plan.center().x(), plan.top()), QPointF(plan.center().x(), plan.top() + plan.height() * 0.6));
    p.drawLine(QPointF(plan.left(), plan.center().y()), QPointF(plan.center().x(), plan.center().y()));
    p.drawLine(QPointF(plan.center().x() + plan.width() * 0.18, plan.top() + plan.height() * 0.65), QPointF(plan.right(), plan.top() + plan.height() * 0.65));
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.6 * u, Qt::DashLine));
    p.drawLine(QPointF(plan.left(), plan.bottom() + board.height() * 0.06), QPointF(plan.right(), plan.bottom() + board.height() * 0.06));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xE74C3C));
    for (const QPointF c : {board.topLeft(), board.topRight()}) p.drawEllipse(c + QPointF(c.x() < board.center().x() ? 3 * u : -3 * u, 3 * u), 1.5 * u, 1.5 * u);
}

// The site manager's megaphone: its mouthpiece at the mouth, its bell
// turned to the team, its calls going out of the bell; the hand holds it by
// its grip, the arm in the orange jacket coming up from the chest.
void paintMegaphone(QPainter& p, const QSizeF& s) {
    const double w = s.width(), h = s.height(), u = w / 143.0;
    const double fs = int(h * 0.60), margin = qMax(4, int(h) / 40);
    const int mega = int(fs * 0.42);
    // The mouth of both figures: in the middle, at 0.635 of their height.
    const QPointF mouth(margin + fs * 0.50, h - margin - fs + fs * 0.635);
    // The drawing's mouthpiece is at its left end, 0.41 of its height down.
    const QPointF at(mouth.x() - mega * 0.15, mouth.y() - mega * 0.41);
    const QPointF grip = at + QPointF(mega * 0.26, mega * 0.72);
    // The arm first: the megaphone's grip and the hand go over it.
    const QPointF elbow(margin + fs * 0.80, h - margin);
    p.setPen(QPen(rgb(0xF2760F), 0.15 * fs, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, grip + QPointF(0, fs * 0.06));
    p.setPen(QPen(rgb(0xFFF75F), 0.04 * fs, Qt::SolidLine, Qt::FlatCap));
    const QPointF band = elbow + (grip - elbow) * 0.45, across(0.07 * fs, 0.03 * fs);
    p.drawLine(band - across, band + across);
    p.drawPixmap(at, pics::emoji(QStringLiteral("1f4e2"), mega));
    // The fist round the grip: the knuckles towards the viewer.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xFFDC5D));
    const QRectF fist(grip.x() - fs * 0.075, grip.y() - fs * 0.05, fs * 0.15, fs * 0.13);
    p.drawRoundedRect(fist, fs * 0.04, fs * 0.04);
    p.setPen(QPen(rgb(0xEF9645), qMax(0.8, 0.012 * fs), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 4; ++i) {
        const double fx = fist.left() + fist.width() * i / 4.0;
        p.drawLine(QPointF(fx, fist.top() + fist.height() * 0.12), QPointF(fx, fist.top() + fist.height() * 0.45));
    }
    p.drawLine(QPointF(fist.left() + fist.width() * 0.12, fist.top() + fist.height() * 0.55),
               QPointF(fist.right() - fist.width() * 0.12, fist.top() + fist.height() * 0.55));
    p.setPen(QPen(rgb(0xC0392B), 1.3 * u, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF bell(at.x() + mega, at.y() + mega * 0.41);
    for (int i = 0; i < 3; ++i) {
        const double r = w * (0.025 + 0.03 * i);
        p.drawArc(QRectF(bell.x() - r, bell.y() - r, 2 * r, 2 * r), -35 * 16, 70 * 16);
    }
}

QImage drawJob(const Job& job, bool girl, QSize s) {
    QImage img(s, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintScene(p, s, job.scene);
    const int w = s.width(), h = s.height();
    const int margin = qMax(4, h / 40);
    const int figSize = job.worker == Worker::InCab    ? int(h * 0.40)
                        : job.worker == Worker::Behind ? int(h * 0.42)
                                                       : int(h * 0.60);
    const QPixmap fig = pics::emoji(figureCode(job.figure, girl), figSize);
    const int fs = fig.width();
    // The worker, on the left, standing on the floor.
    auto standing = [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(QRectF(margin + fs * 0.12, h - margin - fs * 0.06, fs * 0.76, fs * 0.10));
        p.drawPixmap(margin, h - fs - margin, fig);
    };
    // Behind a counter: the counter, drawn next, hides the waist; the hand
    // comes over it afterwards.
    const QRectF head = cashierHead(s, fs, margin);
    if (job.worker == Worker::Behind) {
        paintCashierBody(p, s, head);
        p.drawPixmap(head.topLeft(), fig);
    }
    // The works on the right, or across the picture.
    const QRectF right(w * 0.50, h * 0.30, w * 0.47, h * 0.68);
    switch (job.extra) {
    case Extra::TowerCrane: paintTowerCrane(p, s); break;
    case Extra::CheckoutLane: paintCheckoutLane(p, s); break;
    case Extra::SiteTeam: paintSiteTeam(p, s); break;
    default: paintExtra(p, right, job.extra); break;
    }
    const QString big = QString::fromLatin1(job.big);
    if (!big.isEmpty()) {
        const int bs = int(h * 0.54);
        p.drawPixmap(w - bs - margin, h - bs - margin, pics::emoji(big, bs));
    }
    // The small tools along the top.
    QStringList smalls;
    for (const char* c : job.smalls)
        if (c && *c) smalls << QString::fromLatin1(c);
    const int ss = int(h * 0.25);
    const double x0 = smalls.size() == 3 ? 0.30 : 0.38, dx = smalls.size() == 3 ? 0.22 : 0.24;
    for (int i = 0; i < smalls.size(); ++i)
        p.drawPixmap(int(w * (x0 + dx * i) - ss / 2.0), margin + (i % 2) * h / 30, pics::emoji(smalls[i], ss));
    if (job.worker == Worker::Behind) paintCashierHand(p, s, head);
    if (job.worker == Worker::Front) standing();
    if (job.worker == Worker::InCab) {
        // Seated at the controls: head and shoulders through the cab's window.
        const QRectF win = craneCabWindow(s);
        p.save();
        p.setClipRect(win);
        p.drawPixmap(QPointF(win.center().x() - fs / 2.0, win.top() + win.height() * 0.04), fig);
        p.restore();
        paintCraneCabGlass(p, s);
    }
    if (job.extra == Extra::SiteTeam) paintMegaphone(p, s);
    // A thin frame, as on a photograph.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawRect(QRect(0, 0, w - 1, h - 1));
    return img;
}

} // namespace

QStringList jobKeys() {
    QStringList keys;
    for (const Job& j : kJobs) keys << QString::fromLatin1(j.key);
    return keys;
}

QImage jobPicture(const QString& key, bool girl, QSize size) {
    for (const Job& j : kJobs)
        if (key == QLatin1String(j.key)) return drawJob(j, girl, size);
    return {};
}

pics::Catalogue jobCatalogue() {
    pics::Catalogue c;
    int n = 0;
    for (const Job& j : kJobs) {
        const QString key = QString::fromLatin1(j.key);
        // Six jobs a family: the first four are also shown one by one.
        const bool shownAlone = n++ % 6 < 4;
        for (bool girl : {true, false}) {
            const QString sex = girl ? QStringLiteral("f") : QStringLiteral("g");
            if (shownAlone)
                c.append({QStringLiteral("Images/%1_%2.jpg").arg(key, sex),
                          [&j, girl] { return drawJob(j, girl, kJobPictureSize); }});
            c.append({QStringLiteral("Images/choix_%1_%2.jpg").arg(key, sex),
                      [&j, girl] { return drawJob(j, girl, kChoicePictureSize); }});
        }
    }
    return c;
}

} // namespace questionnaire
