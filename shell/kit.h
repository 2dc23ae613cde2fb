// What many windows of the suite share: click zones over drawn words, the
// hint with its mascot, "Retour", the label that fits long texts, the
// documentation locker of the sheets, the feedback marks held through a
// pause, the frame of one control of an array, and counts written in French.
#pragma once

#include "fitlabel.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "locker.h"

#include <QPixmap>

namespace shell {

// Rows of a window description.
// A transparent click zone without caption, laid over a drawn bar or word,
// with the pointing-hand pointer.
forms::Row hotZone(const QString& name);
// The instruction under a chooser: dark red, Arial 11.25 pt bold, centred,
// transparent, wrapped (a row may set another font after it).
forms::Row hint(const QString& name, const QString& text);
// The small mascot holding a pointer stick (32 x 32).
forms::Row mascot(const QString& name = QStringLiteral("ImaPtitRat"));
// "Retour" with its red arrow; unloads `window` when clicked.
forms::Row retour(forms::Form& window, const QString& name = QStringLiteral("CmdRetour"));
// A label that fits its text (see FitLabel): by default wrapped, smaller
// down to 9 pt, then scrolling.
forms::Row fitLabel(const QString& name, FitLabel::Fit how = FitLabel::Fit::Shrink,
                    double leastPoints = FitLabel::kLeastPoints);

// The same zone made at once, for windows that add zones by program.
forms::Label* hotZone(QWidget* parent, const QRect& twips, const QString& name = QString());

// Feedback held through a pause: `target` (a picture box or an image) shows
// `mark`, the window is repainted so the pupil sees it, the program pauses
// `seconds`, then the target shows `after` (by default what it showed
// before).
void holdMark(forms::Control* target, const QPixmap& mark, float seconds);
void holdMark(forms::Control* target, const QPixmap& mark, float seconds, const QPixmap& after);
// A hidden control (a face, a notice) shown for `seconds`, then hidden again.
void holdShown(forms::Control* target, float seconds);

// Frames one control of an array and no other (index outside: none).
template <class T> void frameOnly(forms::ControlArray<T>& array, int framed) {
    for (int i : array.indexes()) array[i]->setBorder(i == framed);
}

// "0 erreur", "1 erreur", "2 erreurs": the singular for 0 and 1.
QString countText(int n, const QString& singular, const QString& plural);

} // namespace shell
