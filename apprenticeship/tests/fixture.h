// Test support of the apprenticeship program: a database of a few SMIC rows
// in a folder of its own, used as the program's folder.
#pragma once

#include "apprenticeship/apprenti.h"
#include "refdb/builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace fixture {

// BASEOSTRAL5.MDB with table SMIC holding `rows` (one Taux each, "\N" for
// Null); no file at all when `noFile`; a table without its field Taux when
// `noField`. The program finds it through Chemin, and the folder is the
// current one (an introduction that loads saves it), while the object lives.
struct SmicFolder {
    QTemporaryDir dir;
    QString saved = QDir::currentPath();
    explicit SmicFolder(const QStringList& rows, bool noFile = false, bool noField = false) {
        if (!noFile) {
            QTemporaryDir src;
            const QString tsv = src.filePath(QStringLiteral("smic.tsv"));
            QFile f(tsv);
            if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(tsv));
            f.write(noField ? "#table\tSMIC\nMontant\nCURRENCY\n" : "#table\tSMIC\nTaux\nCURRENCY\n");
            for (const QString& r : rows) f.write((r + QLatin1Char('\n')).toUtf8());
            f.close();
            refdb::buildDatabase({tsv}, dir.filePath(QStringLiteral("BASEOSTRAL5.MDB")));
        }
        apprenti::ModApprenti.Chemin = dir.path();
        QDir::setCurrent(dir.path());
    }
    ~SmicFolder() {
        QDir::setCurrent(saved);
        apprenti::ModApprenti.Chemin = saved;
    }
};

// The suite's own folder (its database built from data/).
inline QString suiteFolder() { return qEnvironmentVariable("OSTRAL_SUITE_DIR"); }

}  // namespace fixture
