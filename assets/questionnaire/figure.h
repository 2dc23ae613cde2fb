// The posable person of the job pictures: one rig for the woman and the
// man (same pose, same clothes; her hair tied back in a ponytail, his cut
// short), with a head, a torso, two arms ending in hands, two legs and
// feet. A pose puts the feet (or the hips, seated) at a point and the hands
// towards targets; the arms and legs are two-bone chains of fixed lengths,
// so a target out of reach leaves the hand short of it.
//
// Units are the job pictures' logical pixels (the 305 x 217 frame); y grows
// downwards.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace questionnaire::rig {

enum class Posture { Standing, Kneeling, Seated, Bending };
enum class Hat { None, Helmet, Cap, ChefHat, TopHat, WeldingMask, Beanie };
// What is worn over the top and trousers.
enum class Over { None, Apron, Overalls, Tunic, HiVis, Coat };
enum class Hair { Ponytail, Short, GreyBun, Bald, ChildCurls };

struct Outfit {
    quint32 top = 0x5D6D7E;
    quint32 legs = 0x34495E;
    Over over = Over::None;
    quint32 overColour = 0xFFFFFF;
    Hat hat = Hat::None;
    quint32 hatColour = 0xF4D03F;
    bool shortSleeves = false;
    bool loupe = false;  // a jeweller's or watchmaker's eyeglass
};

// Who wears it: the hair and the skin (the worker has the emoji's yellow).
struct Looks {
    Hair hair = Hair::Short;
    quint32 skin = 0xFFDC5D;
    quint32 hairColour = 0x8D5524;
};

// The two hands, by the side of the picture they are on.
enum Side { Left = 0, Right = 1 };

struct Pose {
    Posture posture = Posture::Standing;
    // Standing, kneeling, bending: the point between the feet on what they
    // stand on. Seated: the hips on the seat.
    QPointF base;
    int facing = 1;      // +1 towards the right of the picture, -1 the left
    double lean = 0;     // the torso's tilt towards `facing`, degrees, on top of the posture's
    QPointF hand[2];     // where each hand reaches for
    bool reaching[2] = {false, false};  // a hand not reaching hangs by the side
    double scale = 1;    // 1 for an adult; a child is smaller
};

// The solved joints.
struct Body {
    QPointF hip, neck, head;  // head: the centre of the face's circle
    double headRadius = 0;
    QPointF shoulder[2], elbow[2], hand[2];
    QPointF knee[2], foot[2];
    double limb = 0;          // thickness of the arms
    double handRadius = 0;
    int facing = 1;
    double torsoAngle = 0;    // radians, 0 upright
    double scale = 1;
};

Body solve(const Pose& pose);

// The rig's lengths at scale 1 (logical pixels).
inline constexpr double kUpperArm = 23, kForearm = 21, kThigh = 27, kShin = 26, kTorso = 35, kNeck = 3,
                        kHeadRadius = 11;

// The box round the head with its hair and hat (and the ponytail).
QRectF headBox(const Body& b, const Outfit& o, const Looks& l);
// Everything drawn of the person.
QRectF bounds(const Body& b, const Outfit& o, const Looks& l);

// The body with the far arm (legs, torso, clothes, the arm on the side
// away from where the person faces, head), then the near arm and both
// hands: a held tool goes between the two.
void paintBody(QPainter& p, const Body& b, const Outfit& o, const Looks& l);
void paintArms(QPainter& p, const Body& b, const Outfit& o, const Looks& l);
// The head alone (hair, face, hat), as paintBody draws it.
void paintHead(QPainter& p, const Body& b, const Outfit& o, const Looks& l);

// The worker's looks for the girls' (woman) and the boys' (man) version.
inline Looks worker(bool woman) { return {.hair = woman ? Hair::Ponytail : Hair::Short}; }

} // namespace questionnaire::rig
