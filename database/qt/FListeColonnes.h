#pragma once
// The shape shared by the fixed-sort and grouping dialogs: an ordered, read-only list of columns
// with add, modify, delete and four move buttons, OK and Cancel. A derived dialog keeps what its
// rows carry, opens its one-column chooser and writes the value; OK writes it, Cancel leaves it.
#include <string>
#include <string_view>

#include <QStringList>

#include "base/qt/VuesListes.h"
#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTreeWidget;

class TFenListeColonnes : public plat::TDialogueBase {
    Q_OBJECT
public:
    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();
    void btnOKClick();

protected:
    // `valeur`: the caller's text, written by OK only. The list view is named `nomListe`.
    TFenListeColonnes(QWidget* proprietaire, std::string* valeur, const char* nomObjet, std::string_view titre,
                      const char* nomListe, const QStringList& entetes);

    QTreeWidget* Liste() const { return liste_; }

    // Appends a column chosen by the user; nothing when the chooser is cancelled.
    virtual void AjouteColonne() = 0;
    // Edits row `i` (a valid row).
    virtual void ModifieColonne(int i) = 0;
    // Deletes the selected rows, with what they carry.
    virtual void SupprimeSelection() = 0;
    // Moves the selected row, with what it carries.
    virtual void DeplaceSelection(vues_listes::Sens sens) = 0;
    // The value that the rows give, in row order.
    virtual std::string Valeur() const = 0;

private:
    std::string* valeur_;
    QTreeWidget* liste_ = nullptr;

protected:
    // The controls, each named after its field.
    QPushButton* btnAjouter = nullptr;
    QPushButton* btnModifier = nullptr;
    QPushButton* btnSupprimer = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
