// The three tests as the engine reads them: the figure test of the menu's
// "Intrus figuré", and the numerical and verbal tests with their authored
// items. The keys come from assets/aptitude/items.h, the tables the item
// pictures are drawn from.
#include "tests.h"

#include "assets/aptitude/items.h"
#include "assets/aptitude/layout.h"
#include "assets/aptitude/pictures.h"
#include "assets/common/pictures.h"
#include "forms/services.h"
#include "machine/picturefile.h"

namespace aptitude {

namespace {

// The same success text is shared by all three tests as successText.
const QString kSuccess = QString::fromUtf8("TRES BIEN. Tu as compris. Tu peux maintenant revenir au Menu ") +
                         QString::fromUtf8("et Essayer ce test.");

// key[i] is answerPosition of series item i, filled for all kItems items.
std::array<int, kItems> seriesKey() {
    std::array<int, kItems> key{};
    for (int i = 0; i < kItems; ++i) key[i] = answerPosition(seriesItems()[i]);
    return key;
}

// key[i] is the `odd` field of words item i.
std::array<int, kItems> wordsKey() {
    std::array<int, kItems> key{};
    for (int i = 0; i < kItems; ++i) key[i] = wordsItems()[i].odd;
    return key;
}

// Works with any item table whose items carry a UTF-8 `why`, turning each into a QString; it is
// used for both the series and the words items.
template <class Items> std::array<QString, kItems> explanations(const Items& items) {
    std::array<QString, kItems> why;
    for (int i = 0; i < kItems; ++i) why[i] = QString::fromUtf8(items[i].why);
    return why;
}

} // namespace

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller shares one description. The designated initializers must follow TestDescription's member
// order. Its key is the ready-made CleIntrus, and its twenty explanations are written out here.
const TestDescription& figureTest() {
    static const TestDescription d{
        .picture = pictures::figureTest,
        .consigne = QStringLiteral("Clique sur l'image qui ne va pas avec la série"),
        .minutes = 2,
        .startTitle = QString::fromUtf8("Test figurés"),
        .quitTitle = QString::fromUtf8("Test figuré"),
        .key = CleIntrus,
        .why = {
            QString::fromUtf8("Toutes les images sont des flèches sauf celle-ci."),
            QString::fromUtf8("Toutes les figures sont fermées sauf celle-ci."),
            QString::fromUtf8("Toutes les formes sont en trait plein sauf ") +
                QString::fromUtf8("celle-ci qui est en pointillé."),
            QString::fromUtf8("Toutes les figures comportent des rayures sauf celle-ci."),
            QString::fromUtf8("Toutes les flèches se dirigent vers la droite sauf celle-ci."),
            QString::fromUtf8("Toutes les figures comportent des traits droits sauf celle-ci."),
            QString::fromUtf8("Toutes les figures ont 4 cotés sauf celle-ci."),
            QString::fromUtf8("Tous les drapeaux sont à rayures verticales sauf celui-ci."),
            QString::fromUtf8("Toutes les images représentent des fleurs sauf celle-ci."),
            QString::fromUtf8("Toutes les images représentent des êtres vivants sauf celle-ci."),
            QString::fromUtf8("Toutes les images représentent des outils de bricolage sauf celle-ci."),
            QString::fromUtf8("Toutes les images évoquent l'heure et le temps qui passe sauf celle-ci."),
            QString::fromUtf8("Toutes les images évoquent la chaleur de l'été sauf celle-ci."),
            QString::fromUtf8("Toutes les images évoquent l'école sauf celle-ci qui évoque les vacances."),
            QString::fromUtf8("Toutes les images évoquent l'ouïe (ce qu'on entend), sauf celle-ci qui évoque la vue."),
            QString::fromUtf8("Tous les boutons sont ronds sauf celui-ci."),
            QString::fromUtf8("Toutes les images évoquent l'écrit (sur papier), sauf celle-ci."),
            QString::fromUtf8("Toutes les images évoquent les nouvelles technologies de communication sauf celle-ci."),
            QString::fromUtf8("Toutes les images symbolisent un lancement d'action (Go!) sauf celle-ci (Stop)."),
            QString::fromUtf8("Toutes les images évoquent la fête et la joie, sauf celle-ci qui évoque plutôt la tristesse."),
        },
        .item = [](int n) {
            // Item n's picture is the file "Intrus" + n + ".jpg" under ModuTests.Chemin, so n = 4
            // gives "Intrus4.jpg". The other two tests take theirs from pictures functions
            // instead.
            return machine::pictureFile(ModuTests.Chemin,
                                      QStringLiteral("Intrus") + QString::number(n) + QStringLiteral(".jpg"));
        },
        .examplePicture = pictures::figureExample,
        .firstText = QStringLiteral("\r\n") +
                     QString::fromUtf8("Le principe de ce test est de trouver, dans une série d'images ") +
                     QString::fromUtf8("qui se ressemblent d'une certaine manière, une image qui est différente des autres.") +
                     QStringLiteral("\r\n") + QString::fromUtf8("Dans chaque série d'images, il y a donc un intrus.") +
                     QStringLiteral("\r\n") + QString::fromUtf8("A toi de le retrouver !"),
        .secondText = QString::fromUtf8("Toutes les figures représentent des FLECHES sauf une.") + QStringLiteral("\r\n") +
                      QString::fromUtf8("Tu as trouvé toi-même que c'est le ROND qui ne va pas avec la série."),
        .exampleRight = 3,
        .exampleFace = exampleFace(),
        .wrongText = QString::fromUtf8("Tu t'es trompé. Clique sur le ROND"),
        .successText = kSuccess,
        .successTitle = QString::fromUtf8("Tests figurés"),
    };
    return d;
}

// The key and the explanations are computed from seriesItems the first time this runs. It allows 3
// minutes where the other two tests allow 2, and it uses exampleSeriesFace for its example.
const TestDescription& numericalTest() {
    static const TestDescription d{
        .picture = pictures::numericalTest,
        .consigne = QString::fromUtf8("Clique sur le nombre qui continue la suite"),
        .minutes = 3,
        .startTitle = QString::fromUtf8("Test numérique"),
        .quitTitle = QString::fromUtf8("Test numérique"),
        .key = seriesKey(),
        .why = explanations(seriesItems()),
        .item = pictures::numericalItem,
        .examplePicture = pictures::numericalExample,
        .firstText = QStringLiteral("\r\n") +
                     QString::fromUtf8("Dans ce test, les nombres de chaque série suivent une règle. ") +
                     QString::fromUtf8("Regarde comment on passe d'un nombre aux suivants : on ajoute, on enlève ") +
                     QString::fromUtf8("ou on multiplie, pas forcément du même nombre à chaque fois.") +
                     QStringLiteral("\r\n") +
                     QString::fromUtf8("Il faut trouver la règle, puis le nombre qui continue la suite.") +
                     QStringLiteral("\r\n") + QString::fromUtf8("A toi de le retrouver !"),
        .secondText = QString::fromUtf8("Dans la suite 1 2 3 4 5, on ajoute 1 à chaque fois.") + QStringLiteral("\r\n") +
                      QString::fromUtf8("Quel nombre vient après 5 ? Clique sur la bonne réponse."),
        .exampleRight = 3,
        .exampleFace = exampleSeriesFace(),
        .wrongText = QString::fromUtf8("Tu t'es trompé. Clique sur le 6"),
        .successText = kSuccess,
        .successTitle = QString::fromUtf8("Tests numériques"),
    };
    return d;
}

// Works like numericalTest but draws its key and explanations from wordsItems; it shares
// exampleFace with the figure test.
const TestDescription& verbalTest() {
    static const TestDescription d{
        .picture = pictures::verbalTest,
        .consigne = QString::fromUtf8("Clique sur le mot qui ne va pas avec les autres"),
        .minutes = 2,
        .startTitle = QString::fromUtf8("Test verbal"),
        .quitTitle = QString::fromUtf8("Test verbal"),
        .key = wordsKey(),
        .why = explanations(wordsItems()),
        .item = pictures::verbalItem,
        .examplePicture = pictures::verbalExample,
        .firstText = QStringLiteral("\r\n") +
                     QString::fromUtf8("Le principe de ce test est de trouver, dans une série de mots ") +
                     QString::fromUtf8("qui se ressemblent d'une certaine manière, un mot qui est différent des autres.") +
                     QStringLiteral("\r\n") + QString::fromUtf8("Dans chaque série de mots, il y a donc un intrus.") +
                     QStringLiteral("\r\n") + QString::fromUtf8("A toi de le retrouver !"),
        .secondText = QString::fromUtf8("Pomme, banane, cerise, orange et fraise sont des FRUITS.") +
                      QStringLiteral("\r\n") +
                      QString::fromUtf8("Le POIREAU est un légume : c'est lui qui ne va pas avec la série."),
        .exampleRight = 3,
        .exampleFace = exampleFace(),
        .wrongText = QString::fromUtf8("Tu t'es trompé. Clique sur le POIREAU"),
        .successText = kSuccess,
        .successTitle = QString::fromUtf8("Tests verbaux"),
    };
    return d;
}

} // namespace aptitude
