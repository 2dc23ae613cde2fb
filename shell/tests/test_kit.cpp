// The window description, the shared kit, the end of a stage, drags that
// look through the dragged control.
#include "assets/common/pictures.h"
#include "forms/design.h"
#include "forms/dragdrop.h"
#include "forms/pause.h"
#include "forms/program.h"
#include "shell/kit.h"
#include "testing/testing.h"

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace forms;

namespace {

// A small board described as rows: a title, a panel holding a button, an
// array of three slots, a mark shown in a slot, a hidden face.
class Described : public Form {
public:
    Described() : Form({.caption = QStringLiteral("Essai"), .client = {6000, 4500}, .releasedAtUnload = true}) {}
    Label* LabTitre = nullptr;
    PictureBox* PicPanel = nullptr;
    CommandButton* CmdOK = nullptr;
    ControlArray<PictureBox> PicSlot;
    Image* ImaFace = nullptr;
    int clicks = 0;

protected:
    void design() override {
        Rows rows{
            label("LabTitre").at(150, 150, 3000, 300).caption(QStringLiteral("Titre"))
                .font(kArial, 12, Bold).fore(0x0000FF).centred().transparent().to(LabTitre),
            pictureBox("PicPanel").at(3000, 1500, 2700, 1500).back(0x00FF00).to(PicPanel),
            button("CmdOK").inside("PicPanel").at(150, 150, 1500, 450).caption(QStringLiteral("OK"))
                .onClick([this] { ++clicks; }).to(CmdOK),
        };
        for (int k = 1; k <= 3; ++k)
            rows.push_back(pictureBox("PicSlot").index(k).at(150 + 900 * (k - 1), 1500, 750, 750).noBorder()
                               .back(0xFFFFFF).in(PicSlot));
        rows.push_back(image("ImaFace").at(150, 3000).picture(common::pictures::smiling(32)).hidden().to(ImaFace));
        build(*this, rows);
    }
};

QPixmap solid(const QColor& c, int w = 50, int h = 50) {
    QPixmap pm(w, h);
    pm.fill(c);
    return pm;
}

// What the pupil sees at the centre of a control.
QColor pixelAt(QWidget* window, QWidget* child) {
    const QImage img = testing::shownPixels(window);
    return img.pixelColor(child->mapTo(window, child->rect().center()));
}

// A dragged card that follows the pointer over a drop zone.
class Sliding : public Form {
public:
    Sliding() : Form({.client = {6000, 4500}}) {}
    Label* Card = nullptr;
    Label* Zone = nullptr;
    QStringList log;

protected:
    void design() override {
        build(*this, {
            label("Zone").at(3000, 1500, 1500, 1500).caption(QStringLiteral("zone"))
                .onDragOver([this](Control*, float, float, int state) { log << QStringLiteral("zone over %1").arg(state); })
                .onDragDrop([this](Control*, float, float) { log << QStringLiteral("zone drop"); })
                .to(Zone),
            label("Card").at(150, 150, 1200, 600).caption(QStringLiteral("carte")).back(0x00FFFF)
                .dragged(Qt::ClosedHandCursor)
                .onDragOver([this](Control*, float, float, int state) { log << QStringLiteral("card over %1").arg(state); })
                .to(Card),
        });
    }
    // The card moves with the pointer, so it lies under it all the time.
    void Form_DragOver(Control* source, float x, float y, int) override {
        if (source == Card) Card->move(int(x) - 600, int(y) - 300);
    }
};

// A list whose click opens a sheet over it, as the browsers' lists do.
class Sheet : public Form {
public:
    Sheet() : Form({.client = {3000, 2000}, .releasedAtUnload = true}) {}
};

class Listing : public Form {
public:
    Listing() : Form({.client = {4500, 4500}}) {}
    ListBox* Liste = nullptr;
    int opened = 0;

protected:
    void design() override {
        build(*this, {listBox("Liste").at(150, 150, 3000, 1500).onClick([this] { open(); }).to(Liste)});
        for (int i = 1; i <= 40; ++i) Liste->addItem(QStringLiteral("Métier %1").arg(i));
    }

private:
    void open() {
        ++opened;
        hide();
        Forms::get<Sheet>().showModal();
        showModal();
    }
};

// One label of each way of fitting, 6000 x 900 twips (400 x 60 pixels),
// Arial 12 pt (16 pixels) bold, and a coloured list.
class Fitting : public Form {
public:
    Fitting() : Form({.client = {9000, 6000}}) {}
    shell::FitLabel* Shrunk = nullptr;
    shell::FitLabel* OneLine = nullptr;
    shell::FitLabel* Scrolled = nullptr;
    ListBox* Liste = nullptr;

protected:
    void design() override {
        build(*this, {
            shell::fitLabel("Shrunk").at(150, 150, 6000, 900).font(kArial, 12, Bold).centred().to(Shrunk),
            shell::fitLabel("OneLine", shell::FitLabel::Fit::ShrinkOneLine).at(150, 1200, 6000, 900)
                .font(kArial, 12, Bold).border().centred().to(OneLine),
            // Its lower half lies below the limit: the text stays above.
            shell::fitLabel("Scrolled", shell::FitLabel::Fit::Scroll).at(150, 2250, 6000, 1800)
                .font(kArial, 12, Bold).centred()
                .then<shell::FitLabel>([](shell::FitLabel* l) { l->setBottomLimit(3150); }).to(Scrolled),
            listBox("Liste").at(150, 4200, 3000, 1500).back(0x000000).fore(0xFFFF00).selection(0xFFFF00, 0x000000)
                .to(Liste),
        });
    }
};

QString words(int n) {
    QStringList w;
    for (int i = 0; i < n; ++i) w << QStringLiteral("mot%1").arg(i);
    return w.join(u' ');
}

// The height of `text` wrapped in `width` pixels.
int wrappedHeight(const QFont& f, int width, const QString& text) {
    return QFontMetrics(f).boundingRect(QRect(0, 0, width, 100000), Qt::AlignHCenter | Qt::TextWordWrap, text).height();
}

} // namespace

class TestKit : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::resetProgram(); }

    void rowsMakeTheControlsOfTheTable();
    void unloadClearsBoundMembersAndArrays();
    void holdMarkIsPaintedDuringThePause();
    void holdShownIsPaintedDuringThePause();
    void endOfStageDropsQueuedInput();
    void dragOverTheDraggedControlReachesWhatIsBeneath();
    void listComesBackAsThePupilLeftIt();
    void countText_data();
    void countText();
    void fitLabelShrinksThenScrolls_data();
    void fitLabelShrinksThenScrolls();
    void fitLabelOnOneLine();
    void fitLabelScrollsAboveItsLimit();
    void listColours();
};

void TestKit::rowsMakeTheControlsOfTheTable() {
    auto& w = Forms::get<Described>();
    w.show();
    QCOMPARE(w.caption(), QStringLiteral("Essai"));
    QVERIFY(w.LabTitre);
    QCOMPARE(w.LabTitre->name, QStringLiteral("LabTitre"));
    QCOMPARE(w.LabTitre->caption(), QStringLiteral("Titre"));
    QCOMPARE(w.LabTitre->left(), 150);
    QCOMPARE(w.LabTitre->width(), 3000);
    QCOMPARE(w.LabTitre->foreColor(), QColor(255, 0, 0));
    QVERIFY(w.LabTitre->font().bold());
    // Inside its container, placed from the container's corner.
    QCOMPARE(w.CmdOK->widget()->parentWidget(), w.PicPanel->widget());
    QCOMPARE(w.CmdOK->caption(), QStringLiteral("OK"));
    testing::click(w.CmdOK);
    QCOMPARE(w.clicks, 1);
    QCOMPARE(w.PicSlot.count(), 3);
    QCOMPARE(w.PicSlot[2]->index, 2);
    QCOMPARE(w.PicSlot[3]->left(), 150 + 1800);
    QVERIFY(!w.ImaFace->visible());
}

void TestKit::unloadClearsBoundMembersAndArrays() {
    QPointer<Described> w = &Forms::get<Described>();
    w->show();
    QVERIFY(w->LabTitre && w->PicSlot.count() == 3);
    w->unload();
    // Released at unload: the next use is a fresh window.
    QVERIFY(!Forms::exists<Described>());
    if (w) {
        QVERIFY(!w->LabTitre);
        QVERIFY(!w->CmdOK);
        QCOMPARE(w->PicSlot.count(), 0);
    }
    auto& again = Forms::get<Described>();
    again.show();
    QCOMPARE(again.PicSlot.count(), 3);
    again.unload();
}

void TestKit::holdMarkIsPaintedDuringThePause() {
    testing::FakeServices fake;
    auto& w = Forms::get<Described>();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.PicSlot[2]->setPicture(solid(Qt::blue));
    QCoreApplication::processEvents();
    QCOMPARE(pixelAt(&w, w.PicSlot[2]->widget()), QColor(Qt::blue));
    QColor during;
    fake.onPause = [&](float) { during = pixelAt(&w, w.PicSlot[2]->widget()); };
    shell::holdMark(w.PicSlot[2], solid(Qt::red), 1);
    QCOMPARE(fake.pauses, QList<float>{1});
    // The pupil sees the mark while the pause holds, then what was there.
    QCOMPARE(during, QColor(Qt::red));
    QCoreApplication::processEvents();
    QCOMPARE(pixelAt(&w, w.PicSlot[2]->widget()), QColor(Qt::blue));
    // With a picture to show after it.
    shell::holdMark(w.PicSlot[2], solid(Qt::red), 2, solid(Qt::green));
    QCoreApplication::processEvents();
    QCOMPARE(pixelAt(&w, w.PicSlot[2]->widget()), QColor(Qt::green));
}

void TestKit::holdShownIsPaintedDuringThePause() {
    testing::FakeServices fake;
    auto& w = Forms::get<Described>();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.ImaFace->setPicture(solid(Qt::magenta, 32, 32));
    QCoreApplication::processEvents();
    QVERIFY(pixelAt(&w, w.ImaFace->widget()) != QColor(Qt::magenta));
    QColor during;
    fake.onPause = [&](float) { during = pixelAt(&w, w.ImaFace->widget()); };
    shell::holdShown(w.ImaFace, 1);
    QCOMPARE(during, QColor(Qt::magenta));
    QVERIFY(!w.ImaFace->visible());
}

void TestKit::endOfStageDropsQueuedInput() {
    testing::FakeServices fake;
    auto& w = Forms::get<Described>();
    w.show();
    w.CmdOK->setFocus();
    bool posted = false;
    fake.onSleep = [&] {
        if (posted) return;
        posted = true;
        testing::postClick(w.CmdOK);
        testing::postKey(w.CmdOK, Qt::Key_Return);
    };
    // The last pause of a stage, then its end: the click and the Enter given
    // during the pause do nothing.
    Pause(1);
    endOfStage();
    QCoreApplication::processEvents();
    QCOMPARE(w.clicks, 0);
    // Nor does a click on the close box: the handler that paused goes on
    // with its window loaded.
    posted = false;
    fake.onSleep = [&] {
        if (posted) return;
        posted = true;
        testing::postCloseBox(&w);
    };
    Pause(1);
    endOfStage();
    QVERIFY(w.isLoaded());
    QVERIFY(w.CmdOK != nullptr);
    QCoreApplication::processEvents();
    QVERIFY(w.isLoaded());
    // Inside a stage, input given during a pause still acts after it.
    posted = false;
    fake.onSleep = [&] {
        if (posted) return;
        posted = true;
        testing::postClick(w.CmdOK);
    };
    Pause(1);
    QCoreApplication::processEvents();
    QCOMPARE(w.clicks, 1);
    // And input after the end of a stage acts as usual.
    testing::click(w.CmdOK);
    QCOMPARE(w.clicks, 2);
    testing::postCloseBox(&w);
    QCoreApplication::processEvents();
    QVERIFY(!Forms::exists<Described>());
}

void TestKit::dragOverTheDraggedControlReachesWhatIsBeneath() {
    testing::FakeServices fake;
    auto& w = Forms::get<Sliding>();
    w.show();
    QTest::mousePress(w.Card, Qt::LeftButton, {}, QPoint(40, 20));
    // The drag enters the card at once.
    QCOMPARE(w.log.value(0), QStringLiteral("card over 0"));
    // Over the zone, with the card following the pointer.
    const QPoint target = w.Zone->mapTo(&w, w.Zone->rect().center());
    for (QPoint p : {QPoint(100, 100), target - QPoint(5, 5), target}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(w.mapFromGlobal(w.mapToGlobal(p))), QPointF(w.mapToGlobal(p)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }
    QVERIFY(w.Card->widget()->geometry().contains(target));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(target), QPointF(w.mapToGlobal(target)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
    QVERIFY(w.log.contains(QStringLiteral("zone over 0")));
    QCOMPARE(w.log.last(), QStringLiteral("zone drop"));
    // The card takes the mouse again once the drag is over.
    QVERIFY(!w.Card->widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestKit::listComesBackAsThePupilLeftIt() {
    testing::FakeServices fake;
    auto& w = Forms::get<Listing>();
    ListBox* list = nullptr;
    QRect row3;
    int selectedInSheet = -1;
    bool highlighted = false, scrolledToEnd = false;
    const bool ran = testing::runScript([&] { w.showModal(); }, {
        [&] {
            list = w.Liste;
            row3 = list->visualItemRect(list->item(2));
            testing::click(list->viewport(), row3.center());
        },
        [&] {
            // The sheet is open: the list has already drawn the pupil's choice.
            selectedInSheet = list->currentRow();
            Forms::get<Sheet>().unload();
        },
        [&] {
            // Back on the list: the row is selected and drawn so.
            // (No event may be handled inside a step: the next step waits.)
            const QImage shown = list->viewport()->grab().toImage();
            const QColor c = shown.pixelColor(row3.center() - QPoint(row3.width() / 3, 0));
            highlighted = list->selectionModel()->isRowSelected(2, QModelIndex()) &&
                          c != list->palette().color(QPalette::Base);
            QTest::keyClick(list, Qt::Key_End);
        },
        [&] { Forms::get<Sheet>().unload(); },
        [&] {
            scrolledToEnd = list->verticalScrollBar()->value() == list->verticalScrollBar()->maximum();
            w.unload();
        },
    });
    QVERIFY(ran);
    QCOMPARE(w.opened, 2);
    QCOMPARE(selectedInSheet, 2);
    QVERIFY(highlighted);
    QVERIFY(scrolledToEnd);
}

void TestKit::countText_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << QStringLiteral("0 erreur");
    QTest::newRow("1") << 1 << QStringLiteral("1 erreur");
    QTest::newRow("2") << 2 << QStringLiteral("2 erreurs");
    QTest::newRow("13") << 13 << QStringLiteral("13 erreurs");
}

void TestKit::countText() {
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(shell::countText(n, QStringLiteral("erreur"), QStringLiteral("erreurs")), expected);
}

// Short, long and very long texts in the shrinking label: the own size when
// the text fits, else the largest size at which it fits, else 9 points and
// a scroll bar that reaches the end of the text.
void TestKit::fitLabelShrinksThenScrolls_data() {
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<QString>("expected");  // own, smaller, scrolls
    QTest::newRow("short") << 3 << "own";
    QTest::newRow("long") << 40 << "smaller";
    QTest::newRow("very long") << 400 << "scrolls";
}

void TestKit::fitLabelShrinksThenScrolls() {
    QFETCH(int, wordCount);
    QFETCH(QString, expected);
    auto& w = Forms::get<Fitting>();
    w.show();
    shell::FitLabel* l = w.Shrunk;
    l->setCaption(words(wordCount));
    const QFont shown = l->shownFont();
    const int width = l->QWidget::width(), height = l->QWidget::height();
    QCOMPARE(l->font().pixelSize(), 16);  // the design size stays the label's
    if (expected == QLatin1String("own")) {
        QCOMPARE(shown.pixelSize(), 16);
        QVERIFY(!l->scrolls());
    } else if (expected == QLatin1String("smaller")) {
        QVERIFY(!l->scrolls());
        QVERIFY(shown.pixelSize() < 16 && shown.pixelSize() > 12);
        QVERIFY(wrappedHeight(shown, width, l->caption()) <= height);
        QFont bigger = shown;
        bigger.setPixelSize(shown.pixelSize() + 1);
        QVERIFY(wrappedHeight(bigger, width, l->caption()) > height);
    } else {
        QVERIFY(l->scrolls());
        QCOMPARE(shown.pixelSize(), 12);
        QScrollBar* bar = l->scrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), wrappedHeight(shown, width - bar->width() - 2, l->caption()) - height);
        QWheelEvent wheel(QPointF(20, 20), l->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(l, &wheel);
        QCOMPARE(l->scrollOffset(), 3 * QFontMetrics(shown).lineSpacing());
        // A new text is read from its beginning.
        l->setCaption(words(wordCount + 1));
        QCOMPARE(l->scrollOffset(), 0);
    }
    // A short text again: no bar.
    l->setCaption(QStringLiteral("court"));
    QVERIFY(!l->scrolls());
    QVERIFY(l->scrollBar()->isHidden());
    QCOMPARE(l->shownFont().pixelSize(), 16);
}

void TestKit::fitLabelOnOneLine() {
    auto& w = Forms::get<Fitting>();
    w.show();
    shell::FitLabel* l = w.OneLine;
    l->setCaption(QStringLiteral("Court"));
    QCOMPARE(l->shownFont().pixelSize(), 16);
    const QString longer = words(11);
    l->setCaption(longer);
    const QFont shown = l->shownFont();
    QVERIFY(shown.pixelSize() < 16);
    // Inside the border, with a blank of two pixels each side.
    QVERIFY(QFontMetrics(shown).horizontalAdvance(longer) <= l->QWidget::width() - 6);
    QVERIFY(!l->scrolls());
    // Too long even at 9 points: 9 points, cut rather than scrolled.
    l->setCaption(words(60));
    QCOMPARE(l->shownFont().pixelSize(), 12);
    QVERIFY(!l->scrolls());
}

// A label that runs below what the pupil reads keeps its text and its bar
// above the limit; its font never shrinks.
void TestKit::fitLabelScrollsAboveItsLimit() {
    auto& w = Forms::get<Fitting>();
    w.show();
    shell::FitLabel* l = w.Scrolled;
    const int limit = px(3150);
    l->setCaption(words(20));
    QVERIFY(!l->scrolls());
    l->setCaption(words(120));
    QVERIFY(l->scrolls());
    QCOMPARE(l->shownFont().pixelSize(), 16);
    QCOMPARE(l->y() + l->scrollBar()->geometry().bottom() + 1, limit);
    // Nothing is painted below the limit.
    const QImage shown = l->grab().toImage();
    for (int y = limit - l->y(); y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixelColor(x, y), w.backColor());
}

void TestKit::listColours() {
    auto& w = Forms::get<Fitting>();
    w.show();
    const QPalette p = w.Liste->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(p.color(group, QPalette::Base), QColor(0, 0, 0));
        QCOMPARE(p.color(group, QPalette::Text), QColor(0, 255, 255));
        QCOMPARE(p.color(group, QPalette::Highlight), QColor(0, 255, 255));
        QCOMPARE(p.color(group, QPalette::HighlightedText), QColor(0, 0, 0));
    }
    // The scroll bar keeps the system's colours.
    QCOMPARE(p.color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
}

QTEST_MAIN(TestKit)
#include "test_kit.moc"
