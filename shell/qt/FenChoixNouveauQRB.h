#pragma once
// The two choices made before a new QRB is written from a model: its kind
// (TFenChoixNouveauQRB) and, among several complete-QRB models of that kind, the model
// (TFenChoixTypeTrtCentral).
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;

// "Nouveau traitement": the thirteen kinds, the first selected; OK (or a double click) gives
// the selected kind's code.
class TFenChoixNouveauQRB : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `code` receives the chosen code on OK; with no selection it keeps its value.
    TFenChoixNouveauQRB(QWidget* proprietaire, int& code);

protected:
    bool ValideOk() override;

private:
    int& code_;

    // The controls, each named after its field.
    QListWidget* lstChoixTraitements;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// "Choix du modèle": the models by their display names, sorted, the first selected; OK (or a
// double click) gives the first path of that name.
class TFenChoixTypeTrtCentral : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `chemin` receives the chosen path on OK; with no selection it keeps its value.
    TFenChoixTypeTrtCentral(QWidget* proprietaire, std::string& chemin, std::vector<std::string> modeles);

protected:
    bool ValideOk() override;

private:
    std::string& chemin_;
    std::vector<std::string> modeles_;   // sorted byte-wise

    // The controls, each named after its field.
    QListWidget* lstChoixTraitements;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
