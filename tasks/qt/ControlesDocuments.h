#pragma once
// Controls shared by the document task editors (Word, its macro dialog, embedded files, image
// parameters).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QWidget;
class TGroupeRadio;

// A one-column radio group in a frame captioned `titre`, the frame added to `ou`.
TGroupeRadio* GroupeRadioDocument(QWidget* parent, std::string_view titre,
                                  std::initializer_list<std::string_view> items, const char* nom, QBoxLayout* ou);
// A check box named for the tests.
QCheckBox* CaseDocument(QWidget* parent, std::string_view texte, const char* nom);
// A new row of the grid: the label, then the control.
void LigneLibellee(QGridLayout* grille, QWidget* parent, std::string_view libelle, QWidget* controle);
// Identifiers of the current QRB's zones (TStructureQRB::RecenseZones with these flags), sorted
// byte-wise; with `nomType`, only the zones of that type name.
std::vector<std::string> ZonesDocument(bool avecLibelles, bool formulairesSaisie, bool avecImages,
                                       bool avecListesFichiers, std::string_view nomType = {});
