// The questionnaire's window pictures, report headings and icons.
#include "assets/questionnaire/pictures.h"

#include "assets/common/paint.h"
#include "assets/common/pictures.h"
#include "assets/questionnaire/layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace questionnaire {

namespace {

// An opaque colour from 0xRRGGBB; QColor::fromRgb ignores the top byte.
QColor rgb(quint32 v) { return QColor::fromRgb(v); }
// Converts a twip rectangle from layout.h to pixels at 15 twips per pixel. For example,
// identZone(0) (1800, 1200, 1335, 1695) becomes (120, 80, 89, 113).
QRectF px(const QRect& twips) { return QRectF(twips.x() / 15.0, twips.y() / 15.0, twips.width() / 15.0, twips.height() / 15.0); }

const QColor kBlue = rgb(0x1F4FB5);
const QColor kDarkGreen = rgb(0x1E6B2E);

// The light-blue textured surface with the suite's logo at the top left.
QImage surface(QSize size, quint32 seed) {
    // A textured surface with a framed logo in a 56-pixel square at (10, 8); each window passes
    // its own seed.
    QImage img(size, QImage::Format_RGB32);
    pics::texture(img, img.rect(), common::pictures::introSurface(), seed, 12);
    QPainter p(&img);
    pics::framedLogo(p, QRect(10, 8, 56, 56));
    return img;
}

void title(QPainter& p, const QRect& r, const QString& text, int pixels, const QColor& c, bool script = false) {
    // script picks Comic Sans MS, otherwise Arial.
    pics::titleText(p, r, text, pics::pxFont(script ? QStringLiteral("Comic Sans MS") : QStringLiteral("Arial"), pixels, true),
                    c);
}

// A rounded button drawn in the picture, under a click zone; its caption
// is centred in `room` (by default the whole button).
void drawnButton(QPainter& p, const QRectF& r, const QColor& face, const QString& text, bool oval = false,
                 QRectF room = {}) {
    // A null room means the caption is centred on the whole button.
    if (room.isNull()) room = r;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, face.lighter(150));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(140));
    p.setPen(QPen(face.darker(180), 2));
    p.setBrush(g);
    // An oval button's radius is half its height, which rounds its ends fully; otherwise the
    // corners use a radius of 10.
    const double rad = oval ? r.height() / 2 : 10;
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), rad, rad);
    p.setPen(QColor(0, 0, 0, 70));
    // The caption is 55% of the button's height, capped at 20 pixels. A 41-pixel job answer gives
    // 22.55, capped to 20; a 33-pixel statement answer gives 18.
    QFont f = pics::pxFont(QStringLiteral("Arial"), int(qMin(r.height() * 0.55, 20.0)), true);
    p.setFont(f);
    // A faint copy offset 1 pixel down and right serves as a shadow under the white caption.
    p.drawText(room.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(room, Qt::AlignCenter, text);
    p.restore();
}

void star(QPainter& p, const QPointF& c, double radius, const QColor& fill) {
    QPolygonF poly;
    // Ten vertices 36° apart, starting straight up at -π/2. Odd ones sit at 45% of the radius,
    // which gives the five-pointed shape.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? radius * 0.45 : radius;
        poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(160), 2));
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.restore();
}

QImage ident() {
    QImage img = surface({506, 338}, 0x1de7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRect(80, 6, 420, 60), QString::fromUtf8("Qui es-tu ?"), 40, kBlue, true);
    const struct { const char* emoji; const char* words; QColor colour; } figures[2] = {
        {"1f466", "Un garçon", rgb(0x1F4FB5)}, {"1f467", "Une fille", rgb(0xC62828)}};
    for (int i = 0; i < 2; ++i) {
        // Each figure's frame grows 8 left and right and 6 above and below; the emoji is 8
        // narrower than the zone (81 pixels for zone 0) and centred in it.
        const QRectF z = px(identZone(i));
        const QRectF frame = z.adjusted(-8, -6, 8, 6);
        p.setPen(QPen(figures[i].colour, 3));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(frame);
        const int fs = int(z.width() - 8);
        p.drawPixmap(int(z.center().x() - fs / 2.0), int(z.top() + 4), pics::emoji(QString::fromLatin1(figures[i].emoji), fs));
        p.setPen(figures[i].colour);
        p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 15, true));
        p.drawText(QRectF(frame.left(), z.bottom() - 28, frame.width(), 26), Qt::AlignCenter, QString::fromUtf8(figures[i].words));
    }
    const QRectF name = px(identName());
    p.setPen(rgb(0x0A1F6B));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 17, true));
    // The prompt is right-aligned to end 8 pixels left of the name box: the box starts at x 240,
    // so the text ends at 232.
    p.drawText(QRectF(20, name.top() - 4, name.left() - 28, name.height() + 8), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("Tape ici ton prénom :"));
    return img;
}

QImage quest() {
    QImage img = surface({762, 529}, 0x9e57);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRect(70, 24, 656, 70), QString::fromUtf8("QUE PENSES-TU DE CETTE ACTIVITE ?"), 30, kBlue);
    // The yellow frame around the dark brown box, a star at each end.
    const QRectF box = px(questStatement()).adjusted(-12, -10, 12, 10);
    const QRectF frame(56, box.top() - 22, 614, box.height() + 44);
    p.setPen(QPen(rgb(0xC9A400), 3));
    p.setBrush(rgb(0xFFE14D));
    p.drawRoundedRect(frame, 24, 24);
    p.setPen(QPen(rgb(0x2B160A), 2));
    p.setBrush(rgb(0x4A2A14));
    p.drawRoundedRect(box, 8, 8);
    star(p, px(questNumber()).center(), 26, rgb(0x34C759));
    star(p, px(questTotal()).center(), 26, rgb(0x3D8BFF));
    // J'aime, the three answers and "Je ne sais pas".
    const QRectF a0 = px(questAnswer(0));
    p.setPen(rgb(0x0A1F6B));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 18, true));
    p.drawText(QRectF(8, a0.top() - 30, 120, 26), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("J'aime"));
    const char* words[3] = {"Beaucoup", "Un peu", "Pas du tout"};
    // Each caption keeps clear of the smiley shown at its button's left end.
    for (int i = 0; i < 3; ++i) {
        const QRectF button = px(questAnswer(i));
        // The caption's room runs from 8 past the smiley's right edge to 6 before the button's
        // end. For answer 0 that is x 136 to 243.
        const QRectF room(px(questSmiley(i)).right() + 8, button.top(), button.right() - 6 - (px(questSmiley(i)).right() + 8),
                          button.height());
        drawnButton(p, button, rgb(0x2F6FD6), QString::fromUtf8(words[i]), false, room);
    }
    drawnButton(p, px(questDontKnow()), rgb(0x8A8F96), QString::fromUtf8("Je ne sais pas"));
    return img;
}

QImage metier() {
    QImage img = surface({727, 537}, 0x3e71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRect(70, 18, 640, 70), QString::fromUtf8("Aimerais-tu exercer ce métier ?"), 34, kDarkGreen, true);
    const QRectF room = px(jobPicture());
    // The gradient frame stands 9 out on three sides and 6 below, and the white rectangle then
    // clears the picture's room.
    const QRectF frame = room.adjusted(-9, -9, 9, 6);
    QLinearGradient g(frame.topLeft(), frame.bottomLeft());
    g.setColorAt(0, rgb(0x0B2A7A));
    g.setColorAt(1, rgb(0x38D3F0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(frame, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(room);
    drawnButton(p, px(jobAnswer(0)), rgb(0x2E9E3E), QStringLiteral("Oui"), true);
    drawnButton(p, px(jobAnswer(1)), rgb(0xD32F2F), QStringLiteral("Non"), true);
    drawnButton(p, px(jobAnswer(2)), rgb(0x8A8F96), QString::fromUtf8("Je ne sais pas"));
    return img;
}

QImage metier2() {
    QImage img = surface({739, 463}, 0x7d22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRect(70, 20, 640, 64), QString::fromUtf8("LE METIER QUE JE PREFERE"), 36, kDarkGreen);
    for (int i = 0; i < 3; ++i) {
        const QRectF pic = px(choicePicture(i));
        const QRectF name = px(choiceName(i));
        // Each frame encloses a picture and its name: for choice 0 it runs from 8 above the
        // picture's top at 144 down to the name's bottom at 305, plus 6.
        const QRectF frame(pic.left() - 8, pic.top() - 8, pic.width() + 16, name.bottom() - pic.top() + 14);
        p.setPen(QPen(rgb(0x1D4ED8), 6));
        p.setBrush(Qt::white);
        p.drawRect(frame);
    }
    p.setPen(kBlue);
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 20, true, true));
    p.drawText(QRectF(20, 318, 690, 34), Qt::AlignCenter, QString::fromUtf8("Parmi ces 3 métiers, clique sur celui que tu préfères"));
    return img;
}

QImage resultat() {
    QImage img = surface({800, 600}, 0x5a11);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRect(80, 14, 700, 60), QString::fromUtf8("RESULTATS DU QUESTIONNAIRE"), 36, kBlue);
    const char* names[10] = {"Agriculture Horticulture", "Bâtiment Gros oeuvre", "Bâtiment Second oeuvre",
                             "Matériaux - Industrie", "Matériaux - Artisanat", "Maintenance Réparation",
                             "Alimentation Restauration", "Hygiène et entretien", "Soins-services aux personnes",
                             "Commerce Transport"};
    p.setPen(rgb(0x7A1F1F));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 17, true));
    p.drawText(QRectF(30, 104, 260, 30), Qt::AlignCenter, QStringLiteral("Familles professionnelles"));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 14, true));
    for (int i = 0; i < 10; ++i) {
        const QRectF z = px(familyZone(i));
        p.setPen(rgb(0x0A1F6B));
        // Names are right-aligned in x 20 to 282, each level with its family zone's row.
        p.drawText(QRectF(20, z.top(), 262, z.height()), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(names[i]));
    }
    // The bar area and its three columns.
    const double left = kBarLeft / 15.0, right = (kBarLeft + kBarFull) / 15.0;
    const double l1 = kColumnLine[0] / 15.0, l2 = kColumnLine[1] / 15.0;
    // The bar area spans kBarLeft to kBarLeft + kBarFull (288 to about 697 pixels) and from 8
    // above the first bar to 8 below the last (152 to 497).
    const double top = kBarTop[0] / 15.0 - 8, bottom = (kBarTop[9] + kBarHeight) / 15.0 + 8;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.setPen(rgb(0x7A1F1F));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 17, true));
    p.drawText(QRectF(left, 86, right - left, 24), Qt::AlignCenter, QString::fromUtf8("Intérêts"));
    p.setFont(pics::pxFont(QStringLiteral("Arial"), 12, true));
    p.setPen(rgb(0x0A1F6B));
    p.drawText(QRectF(left, 112, l1 - left, 40), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8("Peu marqués"));
    p.drawText(QRectF(l1, 112, l2 - l1, 40), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8("Moyennement marqués"));
    p.drawText(QRectF(l2, 112, right - l2, 40), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8("Très marqués"));
    p.setPen(QPen(rgb(0x555555), 1));
    // The two column lines, at about 433 and 587, divide the area under the three headings.
    p.drawLine(QPointF(l1, top), QPointF(l1, bottom));
    p.drawLine(QPointF(l2, top), QPointF(l2, bottom));
    return img;
}

QImage description() {
    // The family's name lies across the top: the logo stays small, above it.
    QImage img(583, 388, QImage::Format_RGB32);
    pics::texture(img, img.rect(), common::pictures::introSurface(), 0x44d1, 12);
    QPainter p(&img);
    pics::framedLogo(p, QRect(6, 4, 32, 32));
    p.setRenderHint(QPainter::Antialiasing);
    title(p, QRect(150, 2, 400, 36), QStringLiteral("Familles professionnelles"), 26, kBlue, true);
    const QRectF text = px(descriptionText()), jobs = px(descriptionJobs());
    // Each panel is padded 34 above its label zone, which leaves room for its heading.
    const struct { QRectF r; QColor c; const char* head; } panels[2] = {
        {text.adjusted(-14, -34, 14, 10), rgb(0x9FC9F5), "Description"},
        {jobs.adjusted(-14, -34, 14, 16), rgb(0xFFE680), "Exemples de métier"}};
    for (const auto& panel : panels) {
        p.setPen(QPen(panel.c.darker(150), 2));
        p.setBrush(panel.c);
        p.drawRoundedRect(panel.r, 12, 12);
        p.setPen(rgb(0x4A1A6B));
        p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 17, true));
        p.drawText(QRectF(panel.r.left(), panel.r.top() + 4, panel.r.width(), 26), Qt::AlignCenter, QString::fromUtf8(panel.head));
    }
    return img;
}

QImage banner() {
    QImage img(395, 75, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rgb(0xC62828), 4));
    p.setBrush(rgb(0xFFF3F0));
    p.drawRoundedRect(QRectF(3, 3, 389, 69), 12, 12);
    p.setPen(rgb(0xC62828));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 30, true));
    p.drawText(QRectF(3, 3, 389, 69), Qt::AlignCenter, QString::fromUtf8("Résultats du questionnaire"));
    return img;
}

QImage nameBox() {
    QImage img(312, 49, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The box lies around the first-name label, the name in its middle;
    // "de" on the same line.
    const QRectF label = px(reportNameLabel()).translated(-px(reportNameImage()).topLeft());
    const QRectF box = label.adjusted(-10, -5, 10, 5);
    p.setPen(rgb(0x0A1F6B));
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), 26, true));
    // "de" is centred in the 50 pixels left of the box.
    p.drawText(QRectF(0, box.top(), 50, box.height()), Qt::AlignCenter, QStringLiteral("de"));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x0D1B6E));
    p.drawRoundedRect(box, 8, 8);
    return img;
}

QImage heading(QSize size, const QString& text, int pixels, const QColor& c) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(c);
    p.setFont(pics::pxFont(QStringLiteral("Comic Sans MS"), pixels, true, true));
    p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(QPen(c, 2));
    // The underline runs from x 4 to the text's advance width, 4 pixels above the bottom edge.
    p.drawLine(QPointF(4, size.height() - 4), QPointF(QFontMetrics(p.font()).horizontalAdvance(text), size.height() - 4));
    return img;
}

QImage icon(const char* code) {
    // A 28-pixel emoji with a 2-pixel margin on a transparent 32 by 32 square.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawPixmap(2, 2, pics::emoji(QString::fromLatin1(code), 28));
    return img;
}

} // namespace

// Maps each name loaded in pictures.h to the function that draws it; lambdas bind the size, text
// and colour for the headings and the emoji code for the icons.
pics::Catalogue windowCatalogue() {
    return {
        {QStringLiteral("questionnaire/ident"), ident},
        {QStringLiteral("questionnaire/quest"), quest},
        {QStringLiteral("questionnaire/metier"), metier},
        {QStringLiteral("questionnaire/metier2"), metier2},
        {QStringLiteral("questionnaire/resultat"), resultat},
        {QStringLiteral("questionnaire/description"), description},
        {QStringLiteral("questionnaire/banner"), banner},
        {QStringLiteral("questionnaire/namebox"), nameBox},
        {QStringLiteral("questionnaire/profil"),
         [] { return heading({179, 61}, QStringLiteral("Mon profil"), 34, rgb(0x7A1F8F)); }},
        {QStringLiteral("questionnaire/familles"),
         [] { return heading({310, 44}, QStringLiteral("Les familles professionnelles"), 24, rgb(0x7A1F8F)); }},
        {QStringLiteral("questionnaire/eye"), [] { return icon("1f441"); }},
        {QStringLiteral("questionnaire/printer"), [] { return icon("1f5a8"); }},
    };
}

} // namespace questionnaire
