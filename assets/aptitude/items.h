// The three tests' items as the drawings (at build time) and the program
// both read them, so that a picture and its answer key come from one table:
// the figure test's key, which places the odd figure of each picture, and
// the numerical and verbal items, each drawn as an item picture of six
// cells and judged by the same engine as the figure test.
#pragma once

#include <QString>
#include <array>

namespace aptitude {

// A number series to complete: five terms, then six choices for the next.
struct SeriesItem {
    std::array<int, 5> terms;
    std::array<int, 6> choices;
    int answer;
    const char* why;  // the review's one-line explanation
};

// Six words, one of which does not belong with the others.
struct WordsItem {
    std::array<const char*, 6> words;
    int odd;          // its position, 1 to 6
    const char* why;
};

constexpr int kItemCount = 20;

// The figure test's answer key CleIntrus: the position (1 to 6, from the
// left) of the odd figure of items 1 to 20. The item pictures draw the odd
// figure there and the test and its review judge and frame by it.
inline constexpr std::array<int, kItemCount> CleIntrus{4, 5, 3, 2, 4, 6, 4, 2, 4, 3, 2, 5, 4, 6, 3, 2, 4, 5, 1, 3};

// The twenty number series of the numerical trial, from easy to harder.
inline const std::array<SeriesItem, kItemCount>& seriesItems() {
    static const std::array<SeriesItem, kItemCount> items{{
        {{2, 4, 6, 8, 10}, {11, 14, 12, 16, 20, 13}, 12, "On ajoute 2 à chaque fois : 10 + 2 = 12."},
        {{5, 10, 15, 20, 25}, {30, 26, 35, 50, 28, 45}, 30, "On ajoute 5 à chaque fois : 25 + 5 = 30."},
        {{20, 18, 16, 14, 12}, {11, 8, 13, 14, 10, 9}, 10, "On enlève 2 à chaque fois : 12 - 2 = 10."},
        {{3, 7, 11, 15, 19}, {21, 23, 20, 25, 22, 27}, 23, "On ajoute 4 à chaque fois : 19 + 4 = 23."},
        {{100, 90, 80, 70, 60}, {40, 55, 65, 45, 59, 50}, 50, "On enlève 10 à chaque fois : 60 - 10 = 50."},
        {{1, 3, 5, 7, 9}, {10, 12, 13, 11, 18, 19}, 11, "Ce sont les nombres impairs : après 9 vient 11."},
        {{1, 2, 4, 8, 16}, {24, 18, 32, 20, 64, 30}, 32, "On double à chaque fois : 16 x 2 = 32."},
        {{64, 32, 16, 8, 4}, {0, 1, 3, 6, 2, 8}, 2, "On divise par 2 à chaque fois : 4 : 2 = 2."},
        {{7, 14, 21, 28, 35}, {42, 40, 36, 49, 45, 41}, 42, "C'est la table de 7 : 35 + 7 = 42."},
        {{1, 4, 9, 16, 25}, {34, 30, 35, 49, 33, 36}, 36, "Ce sont les carrés 1 x 1, 2 x 2, 3 x 3... puis 6 x 6 = 36."},
        {{1, 2, 4, 7, 11}, {15, 16, 14, 18, 22, 17}, 16, "On ajoute 1, puis 2, puis 3, puis 4 : donc 11 + 5 = 16."},
        {{3, 6, 12, 24, 48}, {72, 60, 84, 96, 54, 100}, 96, "On double à chaque fois : 48 x 2 = 96."},
        {{2, 6, 4, 8, 6}, {4, 12, 10, 8, 7, 9}, 10, "On ajoute 4, puis on enlève 2, et ainsi de suite : 6 + 4 = 10."},
        {{1, 1, 2, 3, 5}, {7, 6, 9, 10, 8, 13}, 8, "Chaque nombre est la somme des deux précédents : 3 + 5 = 8."},
        {{2, 3, 5, 7, 11}, {12, 13, 16, 17, 14, 9}, 13, "Ce sont les nombres premiers : après 11 vient 13."},
        {{1, 3, 9, 27, 81}, {162, 108, 243, 135, 324, 189}, 243, "On multiplie par 3 à chaque fois : 81 x 3 = 243."},
        {{1, 10, 2, 20, 3}, {4, 21, 40, 25, 13, 30}, 30, "Deux suites se mêlent : 1, 2, 3... et 10, 20, 30."},
        {{0, 3, 8, 15, 24}, {33, 32, 36, 35, 30, 48}, 35, "On ajoute 3, puis 5, 7, 9 : donc 24 + 11 = 35."},
        {{2, 5, 11, 23, 47}, {95, 94, 70, 97, 141, 71}, 95, "On double et on ajoute 1 : 47 x 2 + 1 = 95."},
        {{1, 2, 6, 24, 120}, {240, 600, 144, 360, 720, 480}, 720, "On multiplie par 2, puis 3, 4, 5 : donc 120 x 6 = 720."},
    }};
    return items;
}

// The twenty word lists of the verbal trial, from easy to harder.
inline const std::array<WordsItem, kItemCount>& wordsItems() {
    static const std::array<WordsItem, kItemCount> items{{
        {{"Lundi", "Mardi", "Jeudi", "Janvier", "Samedi", "Dimanche"}, 4,
         "Tous sont des jours de la semaine sauf janvier, qui est un mois."},
        {{"Chien", "Tulipe", "Chat", "Lapin", "Cheval", "Vache"}, 2,
         "Tous sont des animaux sauf la tulipe, qui est une fleur."},
        {{"Rouge", "Jaune", "Vert", "Bleu", "Violet", "Carré"}, 6,
         "Tous sont des couleurs sauf carré, qui est une forme."},
        {{"Paris", "Lyon", "Espagne", "Marseille", "Lille", "Nantes"}, 3,
         "Toutes sont des villes sauf l'Espagne, qui est un pays."},
        {{"Piano", "Guitare", "Violon", "Trompette", "Micro", "Flûte"}, 5,
         "Tous sont des instruments de musique sauf le micro."},
        {{"Bateau", "Voiture", "Camion", "Scooter", "Moto", "Bus"}, 1,
         "Tous roulent sur la route sauf le bateau, qui flotte sur l'eau."},
        {{"Courir", "Sauter", "Rapide", "Nager", "Marcher", "Danser"}, 3,
         "Tous sont des actions (des verbes) sauf rapide, qui est un adjectif."},
        {{"Boulanger", "Plombier", "Maçon", "Coiffeur", "Électricien", "Boulangerie"}, 6,
         "Tous sont des métiers sauf boulangerie, qui est un magasin."},
        {{"Grand", "Immense", "Énorme", "Petit", "Géant", "Gigantesque"}, 4,
         "Tous disent « grand » ou « très grand » sauf petit, qui dit le contraire."},
        {{"Heureux", "Triste", "Joyeux", "Content", "Ravi", "Gai"}, 2,
         "Tous expriment la joie sauf triste."},
        {{"Cuivre", "Fer", "Zinc", "Plomb", "Bois", "Aluminium"}, 5,
         "Tous sont des métaux sauf le bois."},
        {{"Carotte", "Navet", "Radis", "Salade", "Betterave", "Panais"}, 4,
         "Tous sont des racines que l'on mange sauf la salade, dont on mange les feuilles."},
        {{"Kilomètre", "Litre", "Mètre", "Centimètre", "Millimètre", "Décimètre"}, 2,
         "Tous mesurent des longueurs sauf le litre, qui mesure un volume."},
        {{"Cœur", "Poumon", "Foie", "Rein", "Estomac", "Coude"}, 6,
         "Tous sont des organes à l'intérieur du corps sauf le coude."},
        {{"Avocat", "Infirmier", "Médecin", "Pharmacien", "Dentiste", "Chirurgien"}, 1,
         "Tous soignent les malades sauf l'avocat, qui défend en justice."},
        {{"Rapidement", "Lentement", "Doucement", "Jument", "Gentiment", "Poliment"}, 4,
         "Tous disent comment on agit sauf jument, qui est un animal."},
        {{"Mars", "Vénus", "Jupiter", "Saturne", "Lune", "Mercure"}, 5,
         "Toutes sont des planètes sauf la Lune, qui tourne autour de la Terre."},
        {{"Agneau", "Veau", "Poulain", "Taureau", "Chevreau", "Porcelet"}, 4,
         "Tous sont des petits d'animaux sauf le taureau, qui est adulte."},
        {{"Écrivain", "Poète", "Lecteur", "Auteur", "Romancier", "Journaliste"}, 3,
         "Tous écrivent des textes sauf le lecteur, qui les lit."},
        {{"Commencer", "Démarrer", "Débuter", "Lancer", "Terminer", "Ouvrir"}, 5,
         "Tous veulent dire « commencer » sauf terminer, qui dit le contraire."},
    }};
    return items;
}

// The worked item of each explanation.
inline const SeriesItem& seriesExample() {
    static const SeriesItem item{{1, 2, 3, 4, 5}, {7, 10, 5, 6, 8, 9}, 6, "On ajoute 1 à chaque fois : 5 + 1 = 6."};
    return item;
}

inline const WordsItem& wordsExample() {
    static const WordsItem item{{"Pomme", "Banane", "Cerise", "Poireau", "Orange", "Fraise"}, 4,
                                "Tous sont des fruits sauf le poireau, qui est un légume."};
    return item;
}

// The position (1 to 6) of a series' answer among its choices; 0 if it is
// not there exactly once.
inline int answerPosition(const SeriesItem& item) {
    int found = 0;
    for (int k = 0; k < 6; ++k) {
        if (item.choices[k] != item.answer) continue;
        if (found) return 0;
        found = k + 1;
    }
    return found;
}

} // namespace aptitude
