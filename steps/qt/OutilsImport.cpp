/*
 * Lists a table's fields, runs the formula editor over source columns and fields, and enables a
 * control after a delay, with no state kept between calls.
 */
#include "steps/qt/OutilsImport.h"

#include <QTimer>
#include <QWidget>
#include <optional>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "steps/qt/FAssistantAgenda.h"

namespace outils_import {

void ChampsTable(const std::string& table, bool sansVirtuels, TListeTabStrings& champs)
{
    if (GestionnaireBDD && !table.empty())
        GestionnaireBDD->ListeChampsDetailles(champs, table, false,
                                              sansVirtuels ? std::optional<std::string>("V") : std::nullopt);
}

bool EditeFormule(QWidget* proprietaire, std::string& formule, const TColonnesSource* colonnes,
                  const TListeTabStrings* champs, QPlainTextEdit* memo)
{
    TListeStrings noms;
    if (colonnes)
        NomsColonnes(*colonnes, noms);
    // The dialog edits this copy through its pointer, so a cancel leaves both formule and the memo
    // as they were.
    std::string copie = formule;
    TDlgFormule dlg(proprietaire, &copie, nullptr, champs, colonnes ? &noms : nullptr);
    if (!dlg.Execute())
        return false;
    formule = copie;
    if (memo)
        AfficheMemoUneLigne(memo, formule);
    return true;
}

QTimer* ActiveApresDelai(QWidget* dialogue, QWidget* controle)
{
    controle->setEnabled(false);
    auto* timer = new QTimer(dialogue);
    timer->setObjectName(QStringLiteral("Timer"));
    timer->setSingleShot(true);
    timer->setInterval(200);
    // With controle as the context object, Qt drops the connection when the control is destroyed
    // first, so the lambda never runs on a dead pointer.
    QObject::connect(timer, &QTimer::timeout, controle, [controle] { controle->setEnabled(true); });
    timer->start();
    return timer;
}

} // namespace outils_import
