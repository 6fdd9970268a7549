#pragma once
// "Sélection de la clé de lien avec le formulaire standard": the key field of a new screen's
// table that links it to the standard form, among two or more candidates. "Suivant" (1) records
// the selected candidate and closes; a double-click records it and leaves the dialog open;
// Escape (2) leaves the result as it stands.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class TListeStrings;

class TFenLienAutoTable : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `aCreer`: none of the candidates exists yet (the chosen one will be created).
    TFenLienAutoTable(QWidget* proprietaire, const std::string& table, const std::string& formulaire, bool aCreer,
                      std::string& resultat, const TListeStrings& candidats);

    void btnOKClick();

private:
    void Enregistre();

    std::string& resultat_;

    // The controls, each named after its field.
    QLabel* lblInfos = nullptr;
    QListWidget* lstTables = nullptr;
    QPushButton* btnOK = nullptr;
};
