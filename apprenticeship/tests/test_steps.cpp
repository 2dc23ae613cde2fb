/*
 * Runs a Qt Test class whose only slot, none, does nothing.
 */
#include <QtTest>
class Teststeps : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(Teststeps)
#include "test_steps.moc"
