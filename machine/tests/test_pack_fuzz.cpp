// Damaged copies of the build's pictures file: a bit flipped in each index
// field of several pictures, random flips in the pictures' bytes, cuts at
// every field boundary. Each copy is refused with the failure the pupil
// sees, naming the file (and the picture), or reads back the original's
// pictures; never a crash, a read past a buffer or a wrong picture shown
// without a word. Run it under the sanitizers too.
#include "machine/pack.h"
#include "machine/tests/packlayout.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using machine::pack::File;

namespace {

// How a copy was read.
enum class Outcome {
    Refused,    // the named failure
    Same,       // every picture as in the original
    Other,      // read without a word, not as the original
    WrongError, // another failure, or the failure without its names
};

const char* describe(Outcome o) {
    switch (o) {
        case Outcome::Refused: return "refused";
        case Outcome::Same: return "read back identical";
        case Outcome::Other: return "read without a word but different";
        case Outcome::WrongError: return "another failure";
    }
    return "";
}

bool samePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.bytesPerLine() == b.bytesPerLine() && a.sizeInBytes() == b.sizeInBytes() &&
           memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

} // namespace

class TestPackFuzz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void indexFieldFlipped_data();
    void indexFieldFlipped();
    void pixelsFlipped();
    void cutAtEveryFieldBoundary();

private:
    QString write(const QByteArray& bytes);
    QString damagedMessage(const QString& picture = QString()) const;
    Outcome openAndReadAll(const QString& renamedFrom, QString* what);

    QByteArray m_original;
    packlayout::Layout m_layout;
    QHash<QString, QImage> m_images;
    QStringList m_several;
    QTemporaryDir m_dir;
    QString m_path;
};

void TestPackFuzz::initTestCase() {
    QFile f(qEnvironmentVariable("OSTRAL_SUITE_DIR") + QLatin1Char('/') + machine::pack::kFileName);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    m_original = f.readAll();
    m_layout = packlayout::layoutOf(m_original);
    QVERIFY(m_layout.order.size() > 10);
    File file(f.fileName());
    for (const QString& name : m_layout.order) m_images.insert(name, file.read(name));
    const QStringList names = file.names();
    QCOMPARE(QSet<QString>(m_layout.order.begin(), m_layout.order.end()), QSet<QString>(names.begin(), names.end()));
    // The first and last of the file, the smallest of the common ones, the
    // one the backdrop repeats, and one of the largest.
    m_several = {m_layout.order.first(), QStringLiteral("common/tick"), QStringLiteral("common/backdrop-grain"),
                 QStringLiteral("launcher/main-menu"), m_layout.order.last()};
    for (const QString& name : m_several) QVERIFY2(m_images.contains(name), qPrintable(name));
    m_path = m_dir.filePath(machine::pack::kFileName);
}

QString TestPackFuzz::write(const QByteArray& bytes) {
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return {};
    return m_path;
}

QString TestPackFuzz::damagedMessage(const QString& picture) const {
    QString m = QStringLiteral("Fichier d'images endommagé : « ") + m_path + QStringLiteral(" »");
    if (!picture.isEmpty()) m += QStringLiteral(" (image « ") + picture + QStringLiteral(" »)");
    return m;
}

// Opens the copy and reads every picture it has: the copy is refused when
// opening it is, and each picture must read as the original's of that name
// (a new name: as `renamedFrom`'s) or be refused naming it.
Outcome TestPackFuzz::openAndReadAll(const QString& renamedFrom, QString* what) {
    std::unique_ptr<File> file;
    try {
        file = std::make_unique<File>(m_path);
    } catch (const std::runtime_error& e) {
        *what = QString::fromUtf8(e.what());
        return *what == damagedMessage() ? Outcome::Refused : Outcome::WrongError;
    } catch (const std::exception& e) {
        *what = QString::fromUtf8(e.what());
        return Outcome::WrongError;
    }
    bool refused = false;
    for (const QString& name : file->names()) {
        try {
            const QImage image = file->read(name);
            const QImage original = m_images.value(m_images.contains(name) ? name : renamedFrom);
            if (!samePixels(image, original)) {
                *what = name;
                return Outcome::Other;
            }
        } catch (const std::runtime_error& e) {
            *what = QString::fromUtf8(e.what());
            if (*what != damagedMessage(name)) return Outcome::WrongError;
            refused = true;
        }
    }
    return refused ? Outcome::Refused : Outcome::Same;
}

void TestPackFuzz::indexFieldFlipped_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("field");
    for (const QString& field : {QStringLiteral("magic"), QStringLiteral("index size"),
                                 QStringLiteral("index checksum"), QStringLiteral("count")})
        QTest::addRow("header: %s", qPrintable(field)) << QString() << field;
    for (const QString& picture :
         {QStringLiteral("first"), QStringLiteral("common/tick"), QStringLiteral("common/backdrop-grain"),
          QStringLiteral("launcher/main-menu"), QStringLiteral("last")})
        for (const char* field : {"name length", "name", "width", "height", "format", "bytes per line", "offset x",
                                  "offset y", "start", "stored size", "checksum"})
            QTest::addRow("%s: %s", qPrintable(picture), field) << picture << QString::fromLatin1(field);
}

// The lowest, the highest and a middle bit of the field, each flipped in a
// copy as it is (the index's checksum no longer matches: refused when the
// file is opened) and in a copy whose index checksum was made again (what
// each field's own check sees).
void TestPackFuzz::indexFieldFlipped() {
    QFETCH(QString, picture);
    QFETCH(QString, field);
    if (picture == QStringLiteral("first")) picture = m_layout.order.first();
    if (picture == QStringLiteral("last")) picture = m_layout.order.last();
    const auto it = std::find_if(m_layout.fields.cbegin(), m_layout.fields.cend(),
                                 [&](const packlayout::Field& f) { return f.picture == picture && f.name == field; });
    QVERIFY(it != m_layout.fields.cend());
    const int bits = it->size * 8;
    for (const int bit : {0, bits / 2 + 1, bits - 1}) {
        QByteArray copy = m_original;
        copy[it->at + bit / 8] = char(copy[it->at + bit / 8] ^ (1 << (bit % 8)));
        QVERIFY(!write(copy).isEmpty());
        QString what;
        Outcome o = openAndReadAll(picture, &what);
        QVERIFY2(o == Outcome::Refused && what == damagedMessage(),
                 qPrintable(QStringLiteral("bit %1 as is: %2 (%3)").arg(bit).arg(describe(o), what)));

        packlayout::fixIndexChecksum(copy);
        QVERIFY(!write(copy).isEmpty());
        o = openAndReadAll(picture, &what);
        QVERIFY2(
            o == Outcome::Refused || o == Outcome::Same,
            qPrintable(QStringLiteral("bit %1, index checksum made again: %2 (%3)").arg(bit).arg(describe(o), what)));
        // A changed size, format line length or place of the bytes is never
        // taken for a picture.
        if (QStringList{"width", "height", "bytes per line", "start", "stored size", "checksum", "name length"}
                .contains(field))
            QVERIFY2(o == Outcome::Refused, qPrintable(QStringLiteral("bit %1: %2").arg(bit).arg(describe(o))));
    }
}

// Random bits of the pictures' bytes: the picture is refused when it is
// read, naming it, and the others still read whole. With its checksum made
// again, the damaged stream is refused or decodes into a picture of its own
// size, never past it.
void TestPackFuzz::pixelsFlipped() {
    QRandomGenerator random(0x0571C5u);
    int refusedAfterForging = 0, decodedAfterForging = 0;
    for (int i = 0; i < 120; ++i) {
        const QString name = m_layout.order[random.bounded(int(m_layout.order.size()))];
        const packlayout::Stored s = m_layout.stored.value(name);
        QByteArray copy = m_original;
        for (int n = int(random.bounded(1, 9)); n > 0; --n) {
            const qsizetype at = s.at + qsizetype(random.bounded(quint64(s.size)));
            copy[at] = char(copy[at] ^ (1 << random.bounded(8)));
        }
        if (copy == m_original) continue;
        QVERIFY(!write(copy).isEmpty());
        {
            File file(m_path);
            try {
                file.read(name);
                QFAIL(qPrintable(QStringLiteral("damaged %1 read without a word").arg(name)));
            } catch (const std::runtime_error& e) {
                QCOMPARE(QString::fromUtf8(e.what()), damagedMessage(name));
            }
            const QString other = m_layout.order[(m_layout.order.indexOf(name) + 1) % m_layout.order.size()];
            QVERIFY(samePixels(file.read(other), m_images.value(other)));
        }

        packlayout::fixPictureChecksum(copy, s);
        QVERIFY(!write(copy).isEmpty());
        File file(m_path);
        try {
            const QImage image = file.read(name);
            QCOMPARE(image.size(), m_images.value(name).size());
            ++decodedAfterForging;
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), damagedMessage(name));
            ++refusedAfterForging;
        }
    }
    qInfo("checksum made again: %d damaged streams refused, %d decoded into their own size", refusedAfterForging,
          decodedAfterForging);
}

// A copy cut at the start or end of any field of the header and the index,
// or inside the pictures' bytes, is refused when it is opened.
void TestPackFuzz::cutAtEveryFieldBoundary() {
    QList<qsizetype> cuts;
    for (const packlayout::Field& f : m_layout.fields) cuts << f.at << f.at + f.size;
    for (const QString& name : m_several) {
        const packlayout::Stored s = m_layout.stored.value(name);
        cuts << s.at << s.at + 1 << s.at + s.size / 2 << s.at + s.size - 1 << s.at + s.size;
    }
    cuts << m_original.size() - 1;
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QStringList wrong;
    for (const qsizetype cut : cuts) {
        if (cut >= m_original.size()) continue;
        QVERIFY(!write(m_original.left(cut)).isEmpty());
        try {
            File file(m_path);
            wrong << QStringLiteral("%1 bytes: opened").arg(cut);
        } catch (const std::runtime_error& e) {
            if (QString::fromUtf8(e.what()) != damagedMessage())
                wrong << QStringLiteral("%1 bytes: %2").arg(cut).arg(QString::fromUtf8(e.what()));
        }
    }
    qInfo("%d cuts", int(cuts.size()));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestPackFuzz)
#include "test_pack_fuzz.moc"
