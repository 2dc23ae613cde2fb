/*
 * Links the five chart windows in play order, each showNext opening the next one modally, and
 * builds the shell activity that shows the introduction and then the college chart.
 */
#include "organigramme.h"

using forms::Forms;

namespace organigramme {

void FrmClg::showNext() { Forms::get<FrmMairie>().showModal(); }
void FrmMairie::showNext() { Forms::get<FrmHotel>().showModal(); }
void FrmHotel::showNext() { Forms::get<FrmChantier>().showModal(); }
void FrmChantier::showNext() { Forms::get<FrmMagasin>().showModal(); }

// CR LF pairs separate the sentences, and a double pair leaves a blank line before the
// instruction.
const QString kIntroText =
    QString::fromUtf8("Exercer un métier dans une entreprise, c'est assurer une fonction au sein d'un service.") +
    QStringLiteral("\r\n") + QStringLiteral("L'ensemble des services forme un organigramme.") +
    QStringLiteral("\r\n\r\n") + QStringLiteral("A toi de replacer les métiers dans les bons services !");

shell::Activity activity() {
    shell::Activity a;
    a.program = kProgram;
    a.intro = *kRecord.intro;
    a.introText = kIntroText;
    a.showFirstWindow = [] { Forms::get<FrmClg>().showModal(); };
    return a;
}

} // namespace organigramme
