/*
 * Builds the small pieces many windows share. Description rows make click zones, hints, the
 * mascot, Retour and fit labels. Helpers show a mark or a control through a blocking Pause, then
 * restore it.
 */
#include "kit.h"

#include "assets/common/pictures.h"
#include "forms/pause.h"

using namespace forms;

namespace shell {

Row hotZone(const QString& name) { return label(name).transparent().pointer(common::pictures::handPointer()); }

Row hint(const QString& name, const QString& text) {
    return label(name).caption(text).font(kArial, 11.25, Bold).fore(0x000080).centred().wrap().transparent();
}

Row mascot(const QString& name) { return image(name).picture(common::pictures::mascot32()); }

Row retour(Form& window, const QString& name) {
    Form* w = &window;
    // The window is captured by pointer, so it must still exist when the button is clicked.
    return button(name).caption(QStringLiteral("Retour")).picture(common::pictures::arrowLeft32()).onClick([w] { w->unload(); });
}

Row fitLabel(const QString& name, FitLabel::Fit how, double leastPoints) {
    // The row makes a FitLabel instead of a plain label, and the fit is applied to it once it is
    // made.
    return label(name).as<FitLabel>().then<FitLabel>([how, leastPoints](FitLabel* l) { l->setFit(how, leastPoints); });
}

Label* hotZone(QWidget* parent, const QRect& twips, const QString& name) {
    auto* l = new Label(parent);
    l->name = name;
    l->setTransparent(true);
    l->setMousePointer(common::pictures::handPointer());
    l->move(twips);
    return l;
}

namespace {

QPixmap pictureOf(Control* c) {
    if (auto* p = dynamic_cast<PictureBox*>(c)) return p->picture();
    if (auto* i = dynamic_cast<Image*>(c)) return i->picture();
    // Only picture boxes and images carry a picture; any other control here is a logic error.
    throw std::logic_error("a feedback mark is shown in a control without a picture");
}

void setPictureOf(Control* c, const QPixmap& pm) {
    if (auto* p = dynamic_cast<PictureBox*>(c)) p->setPicture(pm);
    else if (auto* i = dynamic_cast<Image*>(c)) i->setPicture(pm);
}

// Paints the whole window now: a pause handles no event, so what is not
// painted before it is not seen during it.
void repaintWindow(Control* c) {
    if (QWidget* w = c->widget()->window()) w->repaint();
}

} // namespace

void holdMark(Control* target, const QPixmap& mark, float seconds) {
    // The current picture is read as the argument, before the mark replaces it, and is put back
    // after the pause.
    holdMark(target, mark, seconds, pictureOf(target));
}

void holdMark(Control* target, const QPixmap& mark, float seconds, const QPixmap& after) {
    setPictureOf(target, mark);
    repaintWindow(target);
    Pause(seconds);
    setPictureOf(target, after);
}

void holdShown(Control* target, float seconds) {
    target->setVisible(true);
    repaintWindow(target);
    Pause(seconds);
    target->setVisible(false);
}

QString countText(int n, const QString& singular, const QString& plural) {
    // Example: 2 with "erreur" and "erreurs" gives "2 erreurs"; 0 and negative counts take the
    // singular.
    return QStringLiteral("%1 %2").arg(n).arg(n <= 1 ? singular : plural);
}

} // namespace shell
