// The job pictures of the questionnaire's tables, drawn from their
// descriptions (jobscenes.cpp): the setting, the things of the place, the
// worker posed on the described support with the tool in hand, in the
// order that lets a counter hide the legs, a tool go into a chimney and a
// cab's glass cover the driver.
#include "assets/questionnaire/jobdraw.h"
#include "assets/questionnaire/pictures.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace questionnaire {

namespace {

using jobdraw::Layer;

QPointF along(QPointF from, double angleDeg, double length) {
    const double a = angleDeg * 3.14159265358979323846 / 180.0;
    return from + QPointF(std::cos(a), -std::sin(a)) * length;
}

// A worker's pose and everything the painting and the layout share.
struct Composed {
    rig::Outfit wear;
    rig::Looks looks;
    rig::Pose pose;
    rig::Body body;
    QPointF grip[2];
    bool holds[2] = {false, false};
    jobdraw::Rest rest;
};

jobdraw::Rest restOf(const JobScene& js) {
    if (js.on == Support::Ground) return {Support::Ground, QLineF(0, kGround, kFrameWidth, kGround), {}};
    for (const Placed& pl : js.props)
        if (const auto r = jobdraw::propRest(pl); r && r->kind == js.on) return *r;
    // Described on a support the place lacks: on nothing (the tests say so).
    return {js.on, QLineF(), QLineF()};
}

Composed compose(const JobScene& js, bool girl) {
    Composed c;
    c.wear = js.wear;
    c.looks = rig::worker(girl);
    c.rest = restOf(js);
    c.pose.posture = js.posture;
    c.pose.base = QPointF(js.x, c.rest.top.y1());
    c.pose.facing = js.facing;
    c.pose.lean = js.lean;
    const int first = js.tool.hand, second = 1 - first;
    auto send = [&](int hand, QPointF at) {
        c.grip[hand] = at;
        c.holds[hand] = true;
        c.pose.hand[hand] = at;
        c.pose.reaching[hand] = true;
    };
    if (js.tool.tool != Tool::None) {
        const double len = jobdraw::toolLength(js.tool.tool);
        send(first, along(js.tool.end, js.tool.angle, len));
        if (js.tool.twoHands) send(second, along(js.tool.end, js.tool.angle, len * jobdraw::toolSecondGrip(js.tool.tool)));
    }
    if (js.other.tool != Tool::None) send(second, along(js.other.end, js.other.angle, jobdraw::toolLength(js.other.tool)));
    c.body = rig::solve(c.pose);
    return c;
}

void paintHeld(QPainter& p, const Held& h, const Composed& c, int hand) {
    if (h.tool == Tool::None || h.tool == Tool::Controls) return;
    // The tool sits in the hand: if the arm fell short, the tool comes with it.
    const QPointF shift = c.body.hand[hand] - c.grip[hand];
    jobdraw::paintTool(p, h.tool, h.end + shift, c.grip[hand] + shift);
}

QImage draw(const JobScene& js, bool girl, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform t = frameTransform(size);
    p.setTransform(t);
    const double top = kFrameHeight - size.height() / t.m11();
    jobdraw::paintSetting(p, js.setting, top);
    const Composed c = compose(js, girl);
    auto props = [&](Layer layer) {
        for (const Placed& pl : js.props)
            if (pl.prop != Prop::None) jobdraw::paintProp(p, pl, layer);
    };
    props(Layer::Back);
    rig::paintBody(p, c.body, c.wear, c.looks);
    props(Layer::Front);
    paintHeld(p, js.tool, c, js.tool.hand);
    paintHeld(p, js.other, c, 1 - js.tool.hand);
    props(Layer::Cover);
    rig::paintArms(p, c.body, c.wear, c.looks);
    props(Layer::Glass);
    // A thin frame, as on a photograph.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return img;
}

// A key no row has gets an empty scene: no support, no tool, which the
// tests report.
const JobScene& sceneOf(const QString& key) {
    if (const JobScene* js = jobScene(key)) return *js;
    static const JobScene none;
    return none;
}

} // namespace

QTransform frameTransform(QSize size) {
    const double k = std::min(size.width() / kFrameWidth, size.height() / kFrameHeight);
    QTransform t;
    t.translate((size.width() - kFrameWidth * k) / 2.0, size.height() - kFrameHeight * k);
    t.scale(k, k);
    return t;
}

const JobScene* jobScene(const QString& key) {
    for (const JobScene& js : jobScenes())
        if (key == QLatin1String(js.key)) return &js;
    return nullptr;
}

QStringList jobKeys() {
    QStringList keys;
    for (const JobScene& js : jobScenes()) keys << QString::fromLatin1(js.key);
    return keys;
}

QImage jobPicture(const QString& key, bool girl, QSize size) {
    const JobScene* js = jobScene(key);
    return js ? draw(*js, girl, size) : QImage();
}

JobLayout jobLayout(const QString& key, bool girl, QSize size) { return jobLayout(sceneOf(key), girl, size); }

JobLayout jobLayout(const JobScene& js, bool girl, QSize size) {
    const Composed c = compose(js, girl);
    const QTransform t = frameTransform(size);
    JobLayout l;
    l.scale = t.m11();
    l.head = t.mapRect(rig::headBox(c.body, c.wear, c.looks));
    l.figure = t.mapRect(rig::bounds(c.body, c.wear, c.looks));
    l.visible = l.figure;
    if (js.hidden == Hidden::BelowWaist) l.visible.setBottom(t.map(c.body.hip).y());
    for (int i = 0; i < 2; ++i) {
        l.hands[i] = t.map(c.body.hand[i]);
        l.feet[i] = t.map(c.body.foot[i]);
        l.knees[i] = t.map(c.body.knee[i]);
        l.grip[i] = t.map(c.grip[i]);
        l.holds[i] = c.holds[i];
    }
    l.hip = t.map(c.body.hip);
    l.support = t.map(c.rest.top);
    l.floor = t.map(c.rest.floor);
    return l;
}

QImage jobWorkerHead(const QString& key, bool girl, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const JobScene* js = jobScene(key);
    if (!js) return img;
    const Composed c = compose(*js, girl);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(frameTransform(size));
    rig::paintHead(p, c.body, c.wear, c.looks);
    return img;
}

pics::Catalogue jobCatalogue() {
    pics::Catalogue c;
    int n = 0;
    for (const JobScene& js : jobScenes()) {
        const QString key = QString::fromLatin1(js.key);
        // Six jobs a family: the first four are also shown one by one.
        const bool shownAlone = n++ % 6 < 4;
        for (bool girl : {true, false}) {
            const QString sex = girl ? QStringLiteral("f") : QStringLiteral("g");
            if (shownAlone)
                c.append({QStringLiteral("Images/%1_%2.jpg").arg(key, sex),
                          [&js, girl] { return draw(js, girl, kJobPictureSize); }});
            c.append({QStringLiteral("Images/choix_%1_%2.jpg").arg(key, sex),
                      [&js, girl] { return draw(js, girl, kChoicePictureSize); }});
        }
    }
    return c;
}

} // namespace questionnaire
