// The services a program uses from the machine: printing a page, the
// picture files of Images/ (missing, damaged, not a file).
#include "forms/program.h"
#include "machine/picturecheck.h"
#include "machine/picturefile.h"
#include "machine/printing.h"
#include "testing/bounded.h"
#include "testing/testing.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace machine;
using forms::Failure;

namespace {

QPixmap solid(const QColor& c, int w, int h) {
    QPixmap pm(w, h);
    pm.fill(c);
    return pm;
}

} // namespace

class TestMachine : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::resetProgram(); }

    void printingThroughTheFake();
    void printingThroughQtPdfOutput();
    void pictureFiles();
    void damagedPictureFiles_data();
    void damagedPictureFiles();
    void everySuitePictureFileReads();
};

void TestMachine::printingThroughTheFake() {
    testing::FakeServices fake;
    fake.failingJobs = {2};
    QImage page(200, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QString error;
    QVERIFY(printImage(page, QStringLiteral("Page 1"), &error));
    QVERIFY(!printImage(page, QStringLiteral("Page 2"), &error));
    QCOMPARE(error, QStringLiteral("L'imprimante a refusé la page."));
    QVERIFY(printImage(page, QStringLiteral("Page 3"), &error));
    QCOMPARE(fake.printJobs, 3);
    QCOMPARE(fake.printed.size(), 2);
    QCOMPARE(fake.printed[0].documentName, QStringLiteral("Page 1"));
    QCOMPARE(fake.printed[1].documentName, QStringLiteral("Page 3"));
}

void TestMachine::printingThroughQtPdfOutput() {
    // A window's image as the PDF document the spooler is given: one A4
    // portrait page, the window's pixels.
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).fillRect(QRect(20, 100, 50, 50), Qt::red);
    QPainter(&page).fillRect(QRect(200, 100, 180, 100), Qt::green);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QString error;
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY2(writePagePdf(file, page, QStringLiteral("Essai"), &error), qPrintable(error));
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("Title:")) && out.contains(QStringLiteral("Essai")));
    // Portrait: higher than wide.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(out);
    QVERIFY(m.hasMatch() && m.captured(1).toDouble() < m.captured(2).toDouble());
    // A4: 210 x 297 mm, 595.3 x 841.9 points.
    QVERIFY2(qAbs(m.captured(1).toDouble() - 595.3) < 1 && qAbs(m.captured(2).toDouble() - 841.9) < 1, qPrintable(out));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                              QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("p"))});
    QVERIFY(render.waitForFinished());
    const QImage printed(dir.filePath(QStringLiteral("p.png")));
    QVERIFY(!printed.isNull());
    // Somewhere on the page: the red slot and the green panel of the window.
    bool red = false, green = false;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            const QColor c = printed.pixelColor(x, y);
            red |= c.red() > 200 && c.green() < 60 && c.blue() < 60;
            green |= c.green() > 200 && c.red() < 60 && c.blue() < 60;
        }
    QVERIFY(red && green);
}

void TestMachine::pictureFiles() {
    QTemporaryDir chemin;
    QDir(chemin.path()).mkdir(QStringLiteral("Images"));
    solid(Qt::red, 30, 20).save(chemin.filePath(QStringLiteral("Images/metier1.jpg")));
    solid(Qt::blue, 40, 10).save(chemin.filePath(QStringLiteral("Images/Intrus1.JPG")));
    // Found, at its own size.
    QCOMPARE(pictureFile(chemin.path(), QStringLiteral("metier1.jpg")).size(), QSize(30, 20));
    // Named in another case by the table.
    QCOMPARE(pictureFile(chemin.path(), QStringLiteral("intrus1.jpg")).size(), QSize(40, 10));
    // Missing: a failure naming the file.
    try {
        pictureFile(chemin.path(), QStringLiteral("absent.jpg"));
        QFAIL("a missing picture file must fail");
    } catch (const Failure& f) {
        QVERIFY2(QString::fromStdString(f.what()).contains(QStringLiteral("absent.jpg")), f.what());
    }
    // Unreadable: a failure too.
    QFile bad(chemin.filePath(QStringLiteral("Images/abime.jpg")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("pas une image");
    bad.close();
    QVERIFY_THROWS_EXCEPTION(Failure, pictureFile(chemin.path(), QStringLiteral("abime.jpg")));
}

namespace {

// The bytes of a picture of the suite's Images folder as the build made it.
QByteArray suitePicture(const QString& name) {
    QFile f(QDir(qEnvironmentVariable("OSTRAL_SUITE_DIR")).filePath(QStringLiteral("Images/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same picture in another format, as another program would write it.
QByteArray converted(const QByteArray& jpeg, const char* format) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(jpeg).save(&buffer, format);
    return out;
}

// A 1 x 1 GIF with a graphic control extension, then its image and trailer.
const QByteArray kGif = QByteArray::fromHex("474946383961010001008000000000" "00ffffff21f90401000000002c000000"
                                            "0001000100000202440100" "3b");

QByteArray cut(const QByteArray& b, qsizetype size) { return b.left(size); }

// A copy of some bytes at the very end of a page, the next page closed to
// reading: a check that reads past them stops the process, with or without
// a memory checker.
class Fenced {
public:
    explicit Fenced(const QByteArray& b) : m_size(b.size()) {
        const qsizetype page = sysconf(_SC_PAGESIZE);
        m_length = ((m_size + page - 1) / page + 1) * page;
        m_base = static_cast<char*>(mmap(nullptr, size_t(m_length), PROT_READ | PROT_WRITE,
                                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (m_base == MAP_FAILED || mprotect(m_base + m_length - page, size_t(page), PROT_NONE) != 0) qFatal("mmap");
        m_start = m_base + m_length - page - m_size;
        std::memcpy(m_start, b.constData(), size_t(m_size));
    }
    ~Fenced() { munmap(m_base, size_t(m_length)); }
    Fenced(const Fenced&) = delete;
    Fenced& operator=(const Fenced&) = delete;
    QByteArray bytes() const { return QByteArray::fromRawData(m_start, m_size); }

private:
    qsizetype m_size, m_length = 0;
    char* m_base = nullptr;
    char* m_start = nullptr;
};
// A run of text written over the middle of the file.
QByteArray overwritten(QByteArray b) {
    const QByteArray text = QByteArray("ceci n'est pas une image ").repeated(40);
    b.replace(b.size() / 2, text.size(), text);
    return b;
}

} // namespace

// A picture file cut short, emptied or damaged stops the program as a
// file that is not a picture does ("illisible"), whatever its format; a
// sound file is read at its own size, from a name in another case too, and
// through a link. Something there that is not a file (a named pipe, a
// device, a folder) is refused at once as unreadable: never waited on, never
// read without end.
void TestMachine::damagedPictureFiles_data() {
    QTest::addColumn<QString>("stored"); // name of the file in Images/
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("asked"); // name the table gives
    QTest::addColumn<QString>("failure"); // the message (%1: the file), or empty
    // "file", "file over a 1 MB limit", "link to a file", "named pipe",
    // "folder", "link to <path>"
    QTest::addColumn<QString>("made");
    const QByteArray intrus = suitePicture(QStringLiteral("Intrus1.jpg"));
    const QByteArray job = suitePicture(QStringLiteral("agriculteur_g.jpg"));
    QVERIFY(!intrus.isEmpty() && !job.isEmpty());
    const QByteArray png = converted(job, "PNG"), bmp = converted(job, "BMP");
    const QString illisible = QStringLiteral("Fichier image illisible : « %1 »");
    const QString introuvable = QStringLiteral("Fichier image introuvable : « %1 »");
    auto row = [](const char* name, const QString& stored, const QByteArray& bytes, const QString& asked,
                  const QString& failure, const QString& made = QStringLiteral("file")) {
        QTest::newRow(name) << stored << bytes << asked << failure << made;
    };
    const QString i1 = QStringLiteral("Intrus1.jpg"), a = QStringLiteral("agriculteur_g.jpg");
    row("JPEG whole", i1, intrus, i1, QString());
    row("JPEG in capitals, asked in small letters", QStringLiteral("INTRUS1.JPG"), intrus, i1, QString());
    row("JPEG cut at half", i1, cut(intrus, intrus.size() / 2), i1, illisible);
    row("JPEG cut at half, in capitals", QStringLiteral("INTRUS1.JPG"), cut(intrus, intrus.size() / 2), i1,
        illisible);
    row("job JPEG cut at half", a, cut(job, job.size() / 2), a, illisible);
    row("JPEG without its last two bytes", a, cut(job, job.size() - 2), a, illisible);
    row("JPEG with its headers only", i1, cut(intrus, 700), i1, illisible);
    row("JPEG with text over its middle", i1, overwritten(intrus), i1, illisible);
    row("zero bytes", i1, QByteArray(), i1, illisible);
    row("text file", i1, QByteArray("pas une image"), i1, illisible);
    row("missing", QStringLiteral("Intrus2.jpg"), intrus, i1, introuvable);
    row("PNG whole", a, png, a, QString());
    row("PNG cut at half", a, cut(png, png.size() / 2), a, illisible);
    row("PNG without the end of its last chunk", a, cut(png, png.size() - 1), a, illisible);
    // Cut inside a chunk's CRC: the check must stop at the file's end.
    row("PNG without 2 bytes of its last chunk", a, cut(png, png.size() - 2), a, illisible);
    row("PNG without 3 bytes of its last chunk", a, cut(png, png.size() - 3), a, illisible);
    // Without IEND, its image data's chunk last, cut in its CRC.
    row("PNG ending 1 byte short in its image data's CRC", a, cut(png, png.size() - 12 - 1), a, illisible);
    row("PNG ending 2 bytes short in its image data's CRC", a, cut(png, png.size() - 12 - 2), a, illisible);
    row("PNG ending 3 bytes short in its image data's CRC", a, cut(png, png.size() - 12 - 3), a, illisible);
    row("PNG with text over its middle", a, overwritten(png), a, illisible);
    row("BMP whole", a, bmp, a, QString());
    row("BMP cut at half", a, cut(bmp, bmp.size() / 2), a, illisible);
    row("GIF whole", a, kGif, a, QString());
    row("GIF without its trailer", a, cut(kGif, kGif.size() - 1), a, illisible);
    row("GIF cut in its image", a, cut(kGif, kGif.size() - 5), a, illisible);
    row("link to a whole JPEG", a, job, a, QString(), QStringLiteral("link to a file"));
    row("link to nothing", a, QByteArray(), a, introuvable, QStringLiteral("link to /nonexistent/picture.jpg"));
    row("named pipe", a, QByteArray(), a, illisible, QStringLiteral("named pipe"));
    row("named pipe in capitals", QStringLiteral("INTRUS1.JPG"), QByteArray(), i1, illisible,
        QStringLiteral("named pipe"));
    row("link to /dev/zero", a, QByteArray(), a, illisible, QStringLiteral("link to /dev/zero"));
    row("link to /dev/null", a, QByteArray(), a, illisible, QStringLiteral("link to /dev/null"));
    row("folder", a, QByteArray(), a, illisible, QStringLiteral("folder"));
    // Larger than the reader's limit (lowered to 1 MB): never read in.
    row("file over the reader's limit", a, job + QByteArray(2 << 20, '\0'), a, illisible,
        QStringLiteral("file over a 1 MB limit"));
}

void TestMachine::damagedPictureFiles() {
    QFETCH(QString, stored);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, asked);
    QFETCH(QString, failure);
    QFETCH(QString, made);
    QTemporaryDir chemin;
    QVERIFY(QDir(chemin.path()).mkdir(QStringLiteral("Images")));
    const QString path = chemin.filePath(QStringLiteral("Images/") + stored);
    const auto write = [&](const QString& to) {
        QFile f(to);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (made == QStringLiteral("file") || made == QStringLiteral("file over a 1 MB limit")) {
        QVERIFY(write(path));
    } else if (made == QStringLiteral("link to a file")) {
        QVERIFY(write(chemin.filePath(QStringLiteral("elsewhere.jpg"))));
        QVERIFY(QFile::link(chemin.filePath(QStringLiteral("elsewhere.jpg")), path));
    } else if (made == QStringLiteral("named pipe")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (made == QStringLiteral("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QVERIFY(QFile::link(made.mid(QStringLiteral("link to ").size()), path));
    }
    // Read in a child process that is stopped if it waits or grows: a
    // program that did either would hang or swamp this test. The check
    // first sees the bytes fenced: reading past them kills the child.
    QByteArray said;
    const testing::Bounded outcome = testing::runBounded(
        [&]() -> QByteArray {
            if (!pictureBytesWhole(Fenced(bytes).bytes()) && made == QStringLiteral("file") && failure.isEmpty())
                return "fenced bytes found damaged";
            if (made == QStringLiteral("file over a 1 MB limit")) QImageReader::setAllocationLimit(1);
            try {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                pictureFile(chemin.path(), asked).toImage().save(&buffer, "PNG");
                return "picture " + png;
            } catch (const Failure& f) {
                return QByteArray("failure ") + f.what();
            }
        },
        &said, 10000);
    QVERIFY2(outcome == testing::Bounded::Returned, testing::describe(outcome));
    if (said.startsWith("picture ")) {
        QVERIFY2(failure.isEmpty(), "a damaged picture file was read");
        const QImage shown = QImage::fromData(said.mid(8), "PNG");
        QCOMPARE(shown.size(), QImage::fromData(bytes).size());
        QCOMPARE(shown, QImage::fromData(bytes).convertToFormat(shown.format()));
    } else {
        QVERIFY2(said.startsWith("failure "), said.constData());
        const QString named = failure == QStringLiteral("Fichier image introuvable : « %1 »")
                                  ? chemin.filePath(QStringLiteral("Images/") + asked)
                                  : path;
        QCOMPARE(QString::fromUtf8(said.mid(8)), failure.arg(QDir::toNativeSeparators(named)));
    }
}

// The suite's own picture files pass the checks, and read as the reader
// alone reads them.
void TestMachine::everySuitePictureFileReads() {
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    const QDir images(QDir(suite).filePath(QStringLiteral("Images")));
    const QStringList files = images.entryList(QDir::Files);
    QVERIFY(files.contains(QStringLiteral("Intrus20.jpg")) && files.contains(QStringLiteral("agriculteur_g.jpg")));
    for (const QString& f : files) {
        QPixmap pm;
        try {
            pm = pictureFile(suite, f);
        } catch (const Failure& e) {
            QFAIL(e.what());
        }
        QVERIFY2(pm.toImage() == QPixmap(images.filePath(f)).toImage(), qPrintable(f));
    }
}

QTEST_MAIN(TestMachine)
#include "test_machine.moc"
