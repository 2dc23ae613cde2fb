// The tests' helpers against windows whose faults are known: a control
// table that misses a control of its window, or lists one it lacks.
#include "forms/design.h"
#include "testing/testing.h"

#include <QtTest>

using namespace forms;

namespace {

// A window of two labels, a button, and a frame holding an array of two
// labels.
class FrmHeld : public Form {
public:
    FrmHeld() : Form({.client = {6000, 3000}}) {}
    ControlArray<Label> LabExtra;

protected:
    void design() override {
        build(*this, {
            label("LabA").at(120, 120, 1500, 255).caption(QStringLiteral("A")),
            label("LabB").at(120, 480, 1500, 255).caption(QStringLiteral("B")),
            button("CmdOK").at(2400, 2400, 1215, 375).caption(QStringLiteral("OK")),
            frame("FraBox").at(2400, 120, 3000, 1800),
            label("LabExtra").index(0).inside("FraBox").at(120, 240, 1500, 255).in(LabExtra),
            label("LabExtra").index(2).inside("FraBox").at(120, 600, 1500, 255).in(LabExtra),
        });
    }
};

// The same window, with no control but those its table lists.
class FrmWhole : public FrmHeld {};

} // namespace

class TestTesting : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::resetProgram(); }
    void controlTableHoldsTheWindowBothWays_data();
    void controlTableHoldsTheWindowBothWays();
    void everyTableHoldsItsWindowAfresh_data();
    void everyTableHoldsItsWindowAfresh();
};

// FrmHeld's table lists neither LabB nor LabExtra 2 (inside the frame) and
// lists a LabMissing the window lacks; FrmWhole's lists all of it. The first
// row of FrmHeld names what no row lists, the row of LabMissing says it is
// missing, and every other row, FrmWhole's included, passes.
void TestTesting::controlTableHoldsTheWindowBothWays_data() {
    testing::controlColumns();
    using testing::controlRow;
    const QRect any(-1, -1, -1, -1);
    controlRow("FrmHeld", "LabA", -1, QRect(120, 120, 1500, 255), "A");
    controlRow("FrmHeld", "CmdOK", -1, any, "OK");
    controlRow("FrmHeld", "FraBox", -1, any, "");
    controlRow("FrmHeld", "LabExtra", 0, QRect(120, 240, 1500, 255), nullptr);
    controlRow("FrmHeld", "LabMissing", -1, any, nullptr);
    controlRow("FrmWhole", "LabA", -1, any, "A");
    controlRow("FrmWhole", "LabB", -1, any, "B");
    controlRow("FrmWhole", "CmdOK", -1, any, "OK");
    controlRow("FrmWhole", "FraBox", -1, any, "");
    controlRow("FrmWhole", "LabExtra", 0, any, nullptr);
    controlRow("FrmWhole", "LabExtra", 2, any, nullptr);
}

void TestTesting::controlTableHoldsTheWindowBothWays() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    Form& f = window == QLatin1String("FrmHeld") ? static_cast<Form&>(Forms::get<FrmHeld>())
                                                 : static_cast<Form&>(Forms::get<FrmWhole>());
    f.show();
    const QString differs = testing::controlDiffers(&f);
    QString expected;
    if (window == QLatin1String("FrmHeld") && name == QLatin1String("LabA"))
        expected = QStringLiteral("FrmHeld has controls no row lists: LabB, LabExtra(2)");
    if (name == QLatin1String("LabMissing")) expected = QStringLiteral("no control LabMissing (-1)");
    QCOMPARE(differs, expected);
}

// A table after another on the same window holds it by its own rows: what
// the earlier table listed counts for nothing here.
void TestTesting::everyTableHoldsItsWindowAfresh_data() {
    testing::controlColumns();
    testing::controlRow("FrmHeld", "LabB", -1, QRect(120, 480, 1500, 255), "B");
}

void TestTesting::everyTableHoldsItsWindowAfresh() {
    auto& f = Forms::get<FrmHeld>();
    f.show();
    QCOMPARE(testing::controlDiffers(&f),
             QStringLiteral("FrmHeld has controls no row lists: CmdOK, FraBox, LabA, LabExtra(0), LabExtra(2)"));
}

QTEST_MAIN(TestTesting)
#include "test_testing.moc"
