#pragma once
// Controls shared by the chart dialogs.
//
// A column-number field of the chart dialogs tied to its pick list: typing a number selects that
// entry (told when there is none), choosing entry k >= 1 writes k; the empty entry changes nothing.
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class TDialogueCouleurSysteme;
class TPastilleCouleur;
class QLineEdit;
class QWidget;

class TChoixColonneGraphe : public QObject {
    Q_OBJECT
public:
    TChoixColonneGraphe(QLineEdit* champ, QComboBox* liste, QObject* parent);

    // Empties the pick list and fills it with an empty entry and then the columns.
    void Remplit(const std::vector<std::string>& colonnes);
    // Selects the entry that the field's number gives, when the field is not empty (silently).
    void SelectionneDepuisChamp();

private:
    void ChampEdite();
    void ListeChoisie(int index);

    QLineEdit* champ_;
    QComboBox* liste_;
};

// The field of a column number: digits only.
QLineEdit* ChampNumero(const char* nom, QWidget* parent = nullptr);

// A colour swatch named `nom` and its "..." button (named `nom` + "Bouton"), which opens the system
// colour dialog `couleurSysteme` on the swatch's colour; laid out in `ligne`.
TPastilleCouleur* PastilleCouleur(const QString& nom, QHBoxLayout* ligne, QWidget* parent,
                                  TDialogueCouleurSysteme& couleurSysteme);
// A list of fixed entries (8-bit texts), named `nom`.
QComboBox* ListeFixe(const char* nom, const std::vector<std::string>& entrees, QWidget* parent = nullptr);
// Selects the entry equal to `texte`, or none.
void SelectionneTexte(QComboBox* liste, const std::string& texte);
using plat::TexteChoisi;
