#pragma once
// What the import editor's dialogs share: the target table's field table for the formula
// editor, the formula editor over the file columns, and the 200 ms delay before a control of a
// dialog becomes usable.
#include <string>

#include "steps/ParamImport.h"

class QPlainTextEdit;
class QTimer;
class QWidget;
class TListeTabStrings;

namespace outils_import {

// Rows (upper-case TABLE.FIELD, type label, virtual query, label) of the fields of the table,
// virtual fields ("V") left out when `sansVirtuels`.
void ChampsTable(const std::string& table, bool sansVirtuels, TListeTabStrings& champs);
// The formula editor on the formula with the file columns (none when null) and the fields;
// on OK the formula holds the result and the memo (when given) shows it. True on OK.
bool EditeFormule(QWidget* proprietaire, std::string& formule, const TColonnesSource* colonnes,
                  const TListeTabStrings* champs, QPlainTextEdit* memo);
// `controle` disabled now and enabled by a one-shot 200 ms timer of `dialogue`, named "Timer",
// started now.
QTimer* ActiveApresDelai(QWidget* dialogue, QWidget* controle);

} // namespace outils_import
