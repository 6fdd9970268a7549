#pragma once
// List editor of the settings dialogs: a report-style list view with "Ajouter", "Modifier" (also
// a double click), "Supprimer" (a Yes/No question titled "Suppression") and the four move
// buttons. The dialog that holds it does the work through the signals; rows move with their
// objects through the list helpers of base/qt/VuesListes.h.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "base/qt/VuesListes.h"

class QPushButton;
class QTreeWidget;

class TEditeurListe : public QWidget {
    Q_OBJECT
public:
    // `colonnes`: captions of the list's columns, each as wide as its texts. Without
    // `modification` the "Modifier" button stays hidden and a double click does nothing.
    TEditeurListe(QWidget* parent, const QStringList& colonnes, bool modification, bool selectionMultiple);

    // Text of the deletion question, asked when a row is selected.
    std::function<std::string()> QuestionSuppression;

    // Index of the first selected row (view order), or -1.
    int LigneSelectionnee() const;
    // Makes `ligne` the only selected and current row.
    void SelectionneLigne(int ligne);
    // The list, filled and read by the dialog that holds the editor.
    QTreeWidget* Liste() const { return lst; }

signals:
    void Ajoute();
    void Modifie();
    // The user confirmed the deletion of the selected rows.
    void Supprime();
    void Deplace(vues_listes::Sens sens);

private:
    void SupprimeClick();

    // The controls, each named after its field.
    QTreeWidget* lst = nullptr;
    QPushButton* btnAjouter = nullptr;
    QPushButton* btnModifier = nullptr;
    QPushButton* btnSupprimer = nullptr;
    QPushButton* btnEnHaut = nullptr;
    QPushButton* btnMonte = nullptr;
    QPushButton* btnDescend = nullptr;
    QPushButton* btnEnBas = nullptr;
};
