// The pictures file as the programs read it: what it gives back, and what
// the pupil is told when it is missing, damaged or lacks a picture, up to a
// whole program started in a folder without it.
#include "after3e/mirtal.h"
#include "assets/catalogue.h"
#include "forms/form.h"
#include "forms/program.h"
#include "launcher/ostral5.h"
#include "machine/pack.h"
#include "machine/tests/packlayout.h"
#include "shell/activity.h"
#include "testing/bounded.h"
#include "testing/testing.h"
#include "testing/unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using machine::pack::File;

// The activity program this test starts without its pictures: any of the
// suite's will do, named here and in machine/tests/CMakeLists.txt (LIBS).
namespace example = mirtal;

namespace {

QString builtFile() { return qEnvironmentVariable("OSTRAL_SUITE_DIR") + QStringLiteral("/pictures.pack"); }

QByteArray load(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool save(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The message of the std::runtime_error (or other exception) `run` throws;
// empty when it throws none.
template <typename F>
QString thrown(F run) {
    try {
        run();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A picture of every format the file holds, odd sizes, with places.
QList<machine::pack::Entry> samples() {
    QList<machine::pack::Entry> l;
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied};
    for (int i = 0; i < 3; ++i) {
        QImage image(7 + 10 * i, 3 + i, formats[i]);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(
                    x, y,
                    QColor::fromRgb(x * 30 % 256, y * 70 % 256, (x + y) * 11 % 256, i == 0 ? 255 : 40 + 20 * x % 200));
        image.setOffset(QPoint(5 * i, -3 * i));
        l.append({QStringLiteral("group/sample-%1").arg(i), image});
    }
    return l;
}

// Runs in another current folder while the object lives.
struct CurrentFolder {
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString& to) { QDir::setCurrent(to); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

} // namespace

class TestPack : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::resetProgram(); }
    void cleanup() { testing::useBuiltPictures(); }
    void writtenPicturesReadBack();
    void otherFormatsAndSizesNotWritten_data();
    void otherFormatsAndSizesNotWritten();
    void missingFileNamed();
    void unreadableFileNamed();
    void notAFileNamed_data();
    void notAFileNamed();
    void unknownPictureNamed();
    void damagedPictureNamedWhenRead();
    void programStartedWithoutItsPictures_data();
    void programStartedWithoutItsPictures();
};

// Pixels, format, size and place, as written.
void TestPack::writtenPicturesReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.pack"));
    QVERIFY(save(path, machine::pack::encode(samples())));
    File file(path);
    QCOMPARE(file.names().size(), 3);
    for (const machine::pack::Entry& e : samples()) {
        const QImage read = file.read(e.name);
        QCOMPARE(read.format(), e.image.format());
        QCOMPARE(read, e.image);
        QCOMPARE(read.offset(), e.image.offset());
    }
    QVERIFY(file.read(QStringLiteral("group/none")).isNull());
    QVERIFY(!file.has(QStringLiteral("group/none")));
}

void TestPack::otherFormatsAndSizesNotWritten_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("1 bit") << QImage(32, 32, QImage::Format_Mono);
    QTest::newRow("8 bits") << QImage(32, 32, QImage::Format_Indexed8);
    QTest::newRow("16 bits") << QImage(32, 32, QImage::Format_RGB16);
    QTest::newRow("empty") << QImage();
    QTest::newRow("too wide") << QImage(4097, 1, QImage::Format_RGB32);
}

// The reader takes only what the writer writes.
void TestPack::otherFormatsAndSizesNotWritten() {
    QFETCH(QImage, image);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, machine::pack::encode({{QStringLiteral("group/odd"), image}}));
}

void TestPack::missingFileNamed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.pack"));
    QCOMPARE(thrown([&] { File f(path); }),
             QStringLiteral("Fichier d'images introuvable : « ") + path + QStringLiteral(" »"));
    // The programs' file: the one in the current folder.
    CurrentFolder here(dir.path());
    machine::pack::useFile(QString());
    QCOMPARE(machine::pack::path(), path);
    QCOMPARE(thrown([] { machine::pack::find(QStringLiteral("common/tick")); }),
             QStringLiteral("Fichier d'images introuvable : « ") + path + QStringLiteral(" »"));
}

// A file there that the user may not read. The test runs as root in CI,
// where every file is readable: a child process leaves root first.
void TestPack::unreadableFileNamed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.pack"));
    QVERIFY(save(path, machine::pack::encode(samples())));
    QVERIFY(testing::makeUnreadable(dir.path(), path));
    QByteArray said;
    QVERIFY2(testing::runUnprivileged([&] { return thrown([&] { File f(path); }).toUtf8(); }, &said),
             "the child could not leave root");
    QCOMPARE(QString::fromUtf8(said), QStringLiteral("Fichier d'images illisible : « ") + path + QStringLiteral(" »"));
}

void TestPack::notAFileNamed_data() {
    QTest::addColumn<QString>("made"); // "named pipe", "folder", "link to <path>"
    QTest::addColumn<QString>("message"); // %1: the path given
    const QString illisible = QStringLiteral("Fichier d'images illisible : « %1 »");
    QTest::newRow("named pipe") << "named pipe" << illisible;
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << illisible;
    QTest::newRow("link to /dev/null") << "link to /dev/null" << illisible;
    QTest::newRow("folder") << "folder" << illisible;
    QTest::newRow("link to nothing") << "link to /nonexistent/pictures.pack"
                                     << QStringLiteral("Fichier d'images introuvable : « %1 »");
    QTest::newRow("link to the built file") << "link to " + builtFile() << QString();
}

// Something there that is not a file is unreadable, not missing, and is
// refused at once: a pipe is never waited on, a device never read without
// end. The attempt runs in a child process stopped if it waits or grows.
void TestPack::notAFileNamed() {
    QFETCH(QString, made);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.pack"));
    if (made == QStringLiteral("named pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (made == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::link(made.mid(QStringLiteral("link to ").size()), path));
    QByteArray said;
    const testing::Bounded outcome = testing::runBounded(
        [&] {
            return thrown([&] {
                       File f(path);
                       if (f.read(QStringLiteral("common/tick")).isNull()) throw std::runtime_error("no tick");
                   })
                .toUtf8();
        },
        &said, 10000);
    QVERIFY2(outcome == testing::Bounded::Returned, testing::describe(outcome));
    QCOMPARE(QString::fromUtf8(said), message.isEmpty() ? QString() : message.arg(path));
}

void TestPack::unknownPictureNamed() {
    const QString expected = QStringLiteral("Image introuvable dans le fichier d'images : « ") + builtFile() +
                             QStringLiteral(" » (image « common/no-such-picture »)");
    QCOMPARE(thrown([] { pics::picture(QStringLiteral("common/no-such-picture")); }), expected);
    QCOMPARE(thrown([] { machine::pack::load(QStringLiteral("common/no-such-picture")); }), expected);
}

// A damaged picture is found when it is read, not before: the others of
// the file still read whole.
void TestPack::damagedPictureNamedWhenRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.pack"));
    QByteArray bytes = load(builtFile());
    const packlayout::Stored tick = packlayout::layoutOf(bytes).stored.value(QStringLiteral("common/tick"));
    QVERIFY(tick.size > 0);
    bytes[tick.at + tick.size / 2] = char(bytes[tick.at + tick.size / 2] ^ 0x10);
    QVERIFY(save(path, bytes));
    File file(path);
    QCOMPARE(thrown([&] { file.read(QStringLiteral("common/tick")); }),
             QStringLiteral("Fichier d'images endommagé : « ") + path + QStringLiteral(" » (image « common/tick »)"));
    File built(builtFile());
    QCOMPARE(file.read(QStringLiteral("common/door")), built.read(QStringLiteral("common/door")));
}

void TestPack::programStartedWithoutItsPictures_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("damage"); // none, index, or the picture whose bytes are damaged
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("Fichier d'images introuvable : « %1/pictures.pack »");
    const QString damaged = QStringLiteral("Fichier d'images endommagé : « %1/pictures.pack »");
    const QString activity = example::kProgram;
    const QString iconName = QStringLiteral("common/icon-") + activity;
    const QString icon =
        QStringLiteral("Fichier d'images endommagé : « %1/pictures.pack » (image « ") + iconName + QStringLiteral(" »)");
    QTest::newRow("activity, no file") << activity << "none" << missing;
    QTest::newRow("launcher, no file") << "Ostral5"
                                       << "none" << missing;
    QTest::newRow("activity, index damaged") << activity << "index" << damaged;
    QTest::newRow("launcher, index damaged") << "Ostral5"
                                             << "index" << damaged;
    QTest::newRow("activity, its icon damaged") << activity << iconName << icon;
    const QString grain =
        QStringLiteral("Fichier d'images endommagé : « %1/pictures.pack » (image « common/backdrop-grain »)");
    const QString word =
        QStringLiteral("Fichier d'images endommagé : « %1/pictures.pack » (image « common/backdrop-word-3 »)");
    QTest::newRow("activity, its backdrop damaged") << activity << "common/backdrop-grain" << grain;
    QTest::newRow("launcher, its backdrop damaged") << "Ostral5"
                                                    << "common/backdrop-word-3" << word;
}

// A program started in a folder without its pictures file (or with a
// damaged one) stops at once with status 1, its message naming the file of
// that folder: never another folder's file.
void TestPack::programStartedWithoutItsPictures() {
    QFETCH(QString, program);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.pack"));
    QVERIFY(QFile::copy(qEnvironmentVariable("OSTRAL_SUITE_DIR") + QStringLiteral("/BASEOSTRAL5.MDB"),
                        dir.filePath(QStringLiteral("BASEOSTRAL5.MDB"))));
    if (damage != QStringLiteral("none")) {
        QByteArray bytes = load(builtFile());
        const qsizetype at =
            damage == QStringLiteral("index") ? 40 : packlayout::layoutOf(bytes).stored.value(damage).at + 3;
        bytes[at] = char(bytes[at] ^ 0x04);
        QVERIFY(save(path, bytes));
    }
    testing::FakeServices fake;
    CurrentFolder here(dir.path());
    machine::pack::useFile(QString());
    forms::Program::guard([&] {
        if (program == example::kProgram)
            shell::runActivity(example::activity());
        else
            launcher::run();
    });
    QCOMPARE(forms::Program::exitCode(), 1);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, message.arg(dir.path()));
    QVERIFY(fake.messages[0].icon == forms::MsgIcon::Critical);
}

QTEST_MAIN(TestPack)
#include "test_pack.moc"
