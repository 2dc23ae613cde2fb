// The catalogue of pictures and what the build made of it.
#include "assets/catalogue.h"
#include "assets/common/pictures.h"
#include "forms/twips.h"
#include "machine/pack.h"
#include "shell/activity.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QSet>
#include <QtTest>

// Checks the picture catalogue against the pack the build wrote and against the sizes the windows
// expect; it needs OSTRAL_SUITE_DIR for the pack and OSTRAL_SOURCE_DIR for the assets folder.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namesAreWellFormedAndUnique();
    void builtPicturesAreTheDrawings();
    void sizesTheWindowsShow_data();
    void sizesTheWindowsShow();
    void introPicturesHaveTheirDialogsSize();
    void unknownPictureIsAnError();
    void programsAreCheckedAgainstTheirBuild_data();
    void programsAreCheckedAgainstTheirBuild();

private:
    // Draws the catalogue picture whose name matches exactly, or returns a null image when none
    // does.
    QImage drawn(const QString& name);
};

void TestPictures::initTestCase() {
    // Drawn as makepics draws them, compared with what the build made.
    machine::pack::useFile(qEnvironmentVariable("OSTRAL_SUITE_DIR") + QLatin1Char('/') + machine::pack::kFileName);
    // The fonts are installed and the default font is set before any drawing, as makepics does, so
    // text in the drawings lays out the same and the pixel comparisons can match.
    forms::installFonts();
    QApplication::setFont(forms::defaultFont());
}

QImage TestPictures::drawn(const QString& name) {
    for (const pics::Picture& p : pics::everything())
        if (p.name == name) return p.draw();
    return {};
}

void TestPictures::namesAreWellFormedAndUnique() {
    const QDir assets(qEnvironmentVariable("OSTRAL_SOURCE_DIR") + QStringLiteral("/assets"));
    QVERIFY(assets.exists());
    // The formats QImageWriter can write here; an Images/ file's extension must be one of them,
    // because makepics picks the encoding from that extension.
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    QSet<QString> seen;
    for (const pics::Picture& p : pics::everything()) {
        const QStringList parts = p.name.split(QLatin1Char('/'));
        // Exactly one slash and a non-empty file part; the group part is checked by the folder
        // test or the format test that follows.
        QVERIFY2(parts.size() == 2 && !parts[1].isEmpty(), qPrintable(p.name));
        if (parts[0] == QStringLiteral("Images")) {
            const QByteArray ext = QFileInfo(parts[1]).suffix().toLower().toLatin1();
            QVERIFY2(writable.contains(ext), qPrintable(p.name));
        } else {
            // A window picture belongs to the group folder that draws it.
            QVERIFY2(assets.exists(parts[0]), qPrintable(p.name));
        }
        // Uniqueness is judged without case, as makepics judges it, so two names that differ only
        // in case are refused.
        QVERIFY2(!seen.contains(p.name.toLower()), qPrintable(QStringLiteral("twice: ") + p.name));
        seen.insert(p.name.toLower());
    }
}

// What the programs load is what the drawing makes now: the build is up to
// date and drawing the same sources again gives the same pixels.
void TestPictures::builtPicturesAreTheDrawings() {
    int windowPictures = 0;
    for (const pics::Picture& p : pics::everything()) {
        if (p.name.startsWith(QStringLiteral("Images/"))) continue;
        ++windowPictures;
        // Looked up in the pack file chosen in initTestCase; a null image means the build did not
        // put this name in it.
        const QImage built = machine::pack::find(p.name);
        QVERIFY2(!built.isNull(), qPrintable(QStringLiteral("not built: ") + p.name));
        const QImage image = p.draw();
        QCOMPARE(built.format(), image.format());
        QVERIFY2(built == image, qPrintable(p.name));
        // The offset is compared on its own, so a pack that lost it is caught even when the pixels
        // match.
        QCOMPARE(built.offset(), image.offset());
        // pics::picture is what the windows display; its pixmap, turned back into an image, must
        // also equal the fresh drawing.
        QCOMPARE(pics::picture(p.name).toImage(), QPixmap::fromImage(image).toImage());
    }
    // Fails when the catalogue has only Images/ entries, so the loop cannot pass without checking
    // anything.
    QVERIFY(windowPictures > 0);
}

void TestPictures::sizesTheWindowsShow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const struct {
        const char* name;
        int w, h;
    } rows[] = {
        {"common/backdrop-grain", 256, 256},
        {"common/tick", 32, 32},
        {"common/arrow-left", 32, 32},
        {"common/door", 32, 32},
        {"common/mascot", 32, 32},
        {"common/logo-50", 50, 50},
        {"common/icon-Ostral5", 32, 32},
        {"common/icon-Mirtal", 32, 32},
        {"launcher/main-menu", 800, 600},
        {"launcher/jobs-menu", 800, 600},
        {"launcher/school-menu", 800, 600},
        {"launcher/finger-0", 33, 58},
        {"launcher/finger-1", 61, 42},
        {"launcher/finger-2", 67, 36},
        {"diplomas/mode-chooser", 656, 465},
        {"diplomas/family-chooser", 800, 600},
        {"diplomas/sector-chooser", 800, 600},
        {"diplomas/list-window", 800, 600},
        {"diplomas/sheet", 800, 600},
        {"diplomas/mascot-facing-left", 32, 32},
        {"jobs/menu", 668, 503},
        {"jobs/family-chooser", 800, 600},
        {"jobs/sector-chooser", 800, 600},
        {"jobs/sector-list", 800, 600},
        {"jobs/letter-list", 800, 600},
        {"jobs/sheet", 751, 537},
        {"orgcharts/background", 800, 600},
        {"orgcharts/stop-sign", 32, 32},
        {"orgcharts/door-fin", 32, 32},
        {"after3e/board", 800, 600},
        {"after3e/year-label-1", 150, 40},
        {"after3e/year-label-5", 150, 40},
        {"after3e/question-mark", 150, 40},
        {"after3e/smiling", 150, 40},
        {"after3e/sad", 150, 40},
        {"after3e/score-panel", 267, 160},
        {"lockers/1-30", 30, 30},
        {"lockers/18-30", 30, 30},
        {"lockers/1-50", 50, 50},
        {"lockers/18-50", 50, 50},
    };
    // Each row is named after the picture it checks, so a failure names the picture.
    for (const auto& r : rows) QTest::newRow(r.name) << QString::fromLatin1(r.name) << QSize(r.w, r.h);
}

void TestPictures::sizesTheWindowsShow() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // A name missing from the catalogue draws a null image of size 0 by 0, so it fails here before
    // pics::picture is asked.
    QCOMPARE(drawn(name).size(), size);
    QCOMPARE(pics::picture(name).size(), size);
}

void TestPictures::introPicturesHaveTheirDialogsSize() {
    for (const pics::ProgramRecord& r : pics::programs())
        if (r.intro) QCOMPARE(pics::picture(QStringLiteral("common/intro-") + r.name).size(), r.intro->picture);
}

void TestPictures::unknownPictureIsAnError() {
    // An unknown window picture throws std::logic_error, while an unknown name in the pack only
    // gives a null image.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, pics::picture(QStringLiteral("common/no-such-picture")));
    QVERIFY(machine::pack::find(QStringLiteral("Images/no-such-file.jpg")).isNull());
}

// A program whose name differs between its build line, its kProgram and its
// record, or whose record names another folder, stops the build's drawing
// with its name; a name the suite does not know has no icon.
void TestPictures::programsAreCheckedAgainstTheirBuild_data() {
    // folder and executable come from the build line, kProgram from the program's header,
    // recordName and group from its record; an empty error means the set must be accepted.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("kProgram");
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("error");
    QTest::newRow("one name") << "townservices" << "Dromel" << "Dromel" << "Dromel" << "townservices" << "";
    QTest::newRow("kProgram differs") << "townservices" << "Dromel" << "Dromell" << "Dromel" << "townservices"
                                      << "The program Dromel of townservices names itself Dromell in its program.h (kProgram)";
    QTest::newRow("record differs") << "townservices" << "Dromel" << "Dromel" << "Dromell" << "townservices"
                                    << "The program Dromel of townservices has a record named Dromell";
    QTest::newRow("another group") << "townservices" << "Dromel" << "Dromel" << "Dromel" << "after3e"
                                   << "The record of Dromel names the group after3e, not its folder townservices";
}

void TestPictures::programsAreCheckedAgainstTheirBuild() {
    QFETCH(QString, folder);
    QFETCH(QString, executable);
    QFETCH(QString, kProgram);
    QFETCH(QString, recordName);
    QFETCH(QString, group);
    QFETCH(QString, error);
    // The launcher record goes first in the list, so the program under test comes back as
    // records[1].
    const pics::AddedProgram launcher = {QStringLiteral("launcher"), QStringLiteral("Ostral5"), QStringLiteral("Ostral5"),
                                         {.name = QStringLiteral("Ostral5"), .group = QStringLiteral("launcher")}};
    const pics::AddedProgram added = {folder, executable, kProgram, {.name = recordName, .group = group}};
    try {
        const QList<pics::ProgramRecord> records = pics::checkedRecords({launcher, added});
        // Reaching this line means nothing was thrown, so a row that expects an error fails here
        // with "accepted".
        QVERIFY2(error.isEmpty(), "accepted");
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[1].name, executable);
    } catch (const std::logic_error& e) {
        // The exception text must match the expected message word for word.
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
    // Dromell is a name the suite does not know, so its icon lookup throws whatever records the
    // row has just checked.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, common::pictures::programIcon(QStringLiteral("Dromell")));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
