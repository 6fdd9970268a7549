#pragma once
// What the three content wizards share: the identifier (upper case, reduced to the characters of
// file names), the position and the anchors, and a simple list of entries with add and delete.
#include <string>
#include <vector>

#include <QWidget>

#include "models/BlocsContenus.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class TListeTabStrings;
class TtplBlocQRB;
struct TEditionContenu;

namespace assistants {

class ChampsZone {
public:
    // Adds the rows to `formulaire` and fills them from `edition`; `vertical` adds the vertical
    // anchor; without `etire` the horizontal anchor offers left and right only.
    ChampsZone(QFormLayout* formulaire, const TEditionContenu& edition, bool vertical, bool etire = true);
    // Writes the rows back into `edition`.
    void Applique(TEditionContenu& edition) const;

    QLineEdit* edtId;
    QLineEdit* edtPositionGauche;
    QLineEdit* edtPositionHaut;
    QComboBox* cboAncrageHorizontal;
    QComboBox* cboAncrageVertical = nullptr;
};

// The identifier as the wizards give it back: upper case, then every character other than an
// unaccented letter, a digit, ".", "_" or "-" as "_".
std::string NormaliseIdentifiant(const QString& texte);

// The whole number of an edit; 0 when it holds none (an empty edit).
int EntierOuZero(const QLineEdit* edit);

// A list of entries with a text field, "Ajouter élément" and "Supprimer élément".
class ListeSimple : public QWidget {
public:
    explicit ListeSimple(QWidget* parent = nullptr);
    QListWidget* lstElements;
    QLineEdit* edtElement;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
};

// One row per language of the dossier, standard languages first then the others, each in the
// dossier's order: the code, then a text edit (when `avecTextes`) and a tooltip edit. Standard
// languages are edited as 8-bit text, the others as UTF-8.
class LignesLangues : public QWidget {
public:
    LignesLangues(bool avecTextes, QWidget* parent = nullptr);
    // Entry k of a kind fills the k-th row of that kind (empty past the end). `textes` is ignored
    // without text column.
    void Remplit(const contenus::TextesLangues* textes, const contenus::TextesLangues& bulles);
    // Row k of a kind replaces entry k of its kind's list, or is appended past its end.
    void Applique(contenus::TextesLangues* textes, contenus::TextesLangues& bulles) const;

    std::vector<QLineEdit*> Textes;   // empty without text column
    std::vector<QLineEdit*> Bulles;

private:
    std::vector<contenus::LangueRang> lignes_;
};

// The editors the wizards open, through the editors registered for the inspector: each edits
// `valeur` in place and answers true on OK.
bool EditeTaches(QWidget* proprietaire, TtplBlocQRB* bloc, std::string& valeur);
bool EditeTableAide(QWidget* proprietaire, TtplBlocQRB* bloc, std::string& valeur);
bool EditeRaccourci(QWidget* proprietaire, std::string& valeur);
// The formula editor offered the zones of the current document (sorted by identifier): the value
// zones of the forms of the data screens, or with `style` the label zones too, from every screen,
// in its style mode.
bool EditeFormule(QWidget* proprietaire, bool style, std::string& valeur);

} // namespace assistants
