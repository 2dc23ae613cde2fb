// What the job pictures are drawn with, inside the questionnaire's picture
// group: the settings, the things of each place, the tools in hand and the
// other people of a scene. All in the logical frame of jobscene.h.
#pragma once

#include "assets/questionnaire/jobscene.h"

#include <QPainter>

#include <optional>

namespace questionnaire::jobdraw {

// The settings: `top` is the highest logical y the picture shows (0 at
// 305 x 217, below 0 at a taller ratio).
void paintSetting(QPainter& p, Setting s, double top);

// A thing of the place is drawn in up to four layers: behind the worker,
// in front of the worker's body (a counter, a cab's door), over a held
// tool (a chimney the rod goes down), over the worker's arms (a cab's
// glass).
enum class Layer { Back, Front, Cover, Glass };
void paintProp(QPainter& p, const Placed& placed, Layer layer);

// What a prop offers to rest on, if anything: the kind of support, the top
// of it (a rung, a deck, a seat) and, for a seat, the floor the feet rest on.
struct Rest {
    Support kind = Support::Ground;
    QLineF top;
    QLineF floor;
};
std::optional<Rest> propRest(const Placed& placed);

// A tool, from its working end to its grip.
double toolLength(Tool t);
// Where the second hand holds a two-handed tool, as a fraction of the
// length from the working end.
double toolSecondGrip(Tool t);
void paintTool(QPainter& p, Tool t, QPointF end, QPointF grip);

// Another person of the scene (a customer, a patient, a child), on the
// same rig as the worker.
void paintPerson(QPainter& p, const rig::Pose& pose, const rig::Outfit& wear, const rig::Looks& looks);

// The workshops' machines, each fitted in a rectangle (jobmachines.cpp).
void weldingTable(QPainter& p, const QRectF& r);
void productionLine(QPainter& p, const QRectF& r);
void lathe(QPainter& p, const QRectF& r);
void tankRolls(QPainter& p, const QRectF& r);
void injectionPress(QPainter& p, const QRectF& r);
void printingPress(QPainter& p, const QRectF& r);
void sewingMachine(QPainter& p, const QRectF& r);

// Colours and small helpers shared by the drawing files.
QColor rgb(quint32 v);
void outlined(QPainter& p, quint32 fill, double width = 1.0);
void emojiAt(QPainter& p, const char* code, QPointF bottomCentre, double size);
// A stick of a colour from a to b, with its outline.
void bar(QPainter& p, QPointF a, QPointF b, double width, quint32 fill);

} // namespace questionnaire::jobdraw
