#pragma once
// The independent GIFT parser from npm (gift-pegjs), installed by scripts/install-deps
// as a test tool into third_party/gift: a bank our export writes must parse there too.

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QFileInfo>

#ifndef QUIZ_GIFT_NPM
#define QUIZ_GIFT_NPM ""
#endif

// Why the parser cannot be run here (empty when it can).
inline QString Falta_Parser_Gift_Npm()
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) return QStringLiteral("node no está instalado");
    if (!QFileInfo::exists(QStringLiteral(QUIZ_GIFT_NPM "/package.json")))
        return QStringLiteral("el analizador GIFT de npm no está instalado (scripts/install-deps)");
    return {};
}

// The questions the parser finds in `archivo` (its own JSON), or an error message.
inline bool Analizar_Con_Gift_Npm(const QString& archivo, QJsonArray& preguntas, QString& error)
{
    QProcess node;
    node.start(QStandardPaths::findExecutable(QStringLiteral("node")),
               {QStringLiteral("-e"),
                QStringLiteral("const p=require(process.argv[1]);const fs=require('fs');"
                               "try{process.stdout.write(JSON.stringify(p.parse(fs.readFileSync(process.argv[2],'utf8'))));}"
                               "catch(e){process.stderr.write(String(e.message));process.exit(3);}"),
                QStringLiteral(QUIZ_GIFT_NPM), archivo});
    if (!node.waitForFinished(60000) || node.exitCode() != 0) {
        error = QString::fromUtf8(node.readAllStandardError());
        return false;
    }
    preguntas = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    return true;
}
