#pragma once
// What the three content wizards share: the identifier (upper case, reduced to the characters of
// file names), the position and the anchors, and a simple list of entries with add and delete.
#include <string>

#include <QWidget>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
struct TEditionContenu;

namespace assistants {

class ChampsZone {
public:
    // Adds the rows to `formulaire` and fills them from `edition`; `vertical` adds the vertical
    // anchor.
    ChampsZone(QFormLayout* formulaire, const TEditionContenu& edition, bool vertical);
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

// A list of entries with a text field, "Ajouter élément" and "Supprimer élément".
class ListeSimple : public QWidget {
public:
    explicit ListeSimple(QWidget* parent = nullptr);
    QListWidget* lstElements;
    QLineEdit* edtElement;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
};

} // namespace assistants
