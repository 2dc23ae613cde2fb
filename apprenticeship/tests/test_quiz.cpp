/*
 * Runs a Qt Test class whose only slot, none, does nothing.
 */
#include <QtTest>
class Testquiz : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(Testquiz)
#include "test_quiz.moc"
