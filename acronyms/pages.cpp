/*
 * Provides the text of each acronym's explanation page from a fixed table. Each entry holds the
 * acronym to match, a heading line and pieces of body text. explanation() finds the entry whose
 * acronym equals the requested one and joins its heading, a blank line and its pieces into the
 * single string that FrmInfo puts in its message label.
 */
#include "pages.h"

#include <QStringList>

namespace sigles {

namespace {

// One page: sigle is the key that explanation() compares against, heading is the first line, and
// pieces make the body.
struct Page {
    const char* sigle;
    const char* heading;
    // Because nothing is inserted between pieces, each piece carries its own trailing space where
    // one is wanted.
    QStringList pieces;  // joined as they stand, without separator
};

const QList<Page>& pages() {
    // Built once on the first call and shared by all later lookups.
    static const QList<Page> table = {
        {"CFA", "CFA = Centre de Formation d'Apprentis",
         {QStringLiteral("Les CFA sont les centres où "),
          QString::fromUtf8("l'on suit les cours lorsque l'on prépare son diplôme par apprentissage")}},
        {"BEP", "BEP = Brevet d'Etudes Professionnelles",
         {QString::fromUtf8("Le BEP est un diplôme professionnel qui se prépare en 2 ans, soit en lycée "),
          QString::fromUtf8("professionnel, soit en CFA lorsque l'on est apprenti.")}},
        {"CDI", "CDI = Centre de Documentation et d'Information",
         {QString::fromUtf8("Le CDI est le lieu, au collège, où l'on peut trouver des livres, des documents, "),
          QString::fromUtf8("par exemple sur les métiers et les écoles.")}},
        {"CAP", "CAP = Certificat d'Aptitudes professionnelles",
         {QString::fromUtf8("Le CAP est le premier diplôme professionnel que l'on peut préparer après la 3ème."),
          QString::fromUtf8("Sa préparation dure 2 ans, parfois 3, en lycée professionnel ou au CFA.")}},
        {"LP", "LP = Lycée Professionnel",
         {QString::fromUtf8("C'est le lycée des métiers. En général, chaque LP prépare "),
          QString::fromUtf8("plusieurs diplômes (CAP, BEP, Bac professionnel). La scolarité se déroule un peu "),
          QString::fromUtf8("comme au collège pour les horaires, mais avec beaucoup de cours pratiques et des stages "
                            "en entreprise.")}},
        {"CIO", "CIO = Centre d'Information et d'Orientation",
         {QString::fromUtf8("Le CIO est un lieu où l'on peut s'informer sur les métiers, sur les écoles. On peut "),
          QString::fromUtf8("y rencontrer des conseillers d'orientation-psychologues, pour être aidé dans "),
          QString::fromUtf8("ses projets scolaires et professionnels.")}},
        {"CFG", "CFG = Certificat de Formation Générale",
         {QString::fromUtf8("Le CFG est le premier niveau de diplôme de formation générale de l'Education "
                            "Nationale. "),
          QString::fromUtf8("Il certifie que l'on a les capacités de base pour s'insérer dans la société et  "),
          QString::fromUtf8("pour commencer sa formation professionnelle.")}},
        {"OSTRAL", "OSTRAL = Outils pour l'Orientation",
         {QString::fromUtf8("OSTRAL, c'est le nom des logiciels que tu utilises en ce moment. "),
          QString::fromUtf8("Ses outils t'aident à découvrir les métiers, les diplômes et les formations, "),
          QString::fromUtf8("pour bien préparer ton orientation après la 3ème.")}},
    };
    return table;
}

} // namespace

QString explanation(const QString& sigle) {
    // Linear search over the eight entries; the first entry whose acronym matches exactly wins,
    // with case taken into account.
    for (const Page& p : pages())
        if (sigle == QLatin1String(p.sigle))
            return QString::fromUtf8(p.heading) + QStringLiteral("\r\n\r\n") + p.pieces.join(QString());
    // An unknown acronym gives an empty string, and FrmInfo then leaves its message label as
    // designed.
    return {};
}

} // namespace sigles
