#pragma once
// The dialogs of the values a call task carries to its target: a field initialisation of a
// creation ("Initialiser en création"), the list of passed parameters ("Transmission de
// paramètres") and one passed parameter ("Valeur transmise").
#include <string>

#include "platform/qt/DialogueBase.h"
#include "tasks/ParametresAppel.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TtplBlocQRB;

class TFenInitialiserEnCreation : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The entry is changed on OK only.
    TFenInitialiserEnCreation(QWidget* proprietaire, const std::string& cible, TInitialisationCle* entree,
                              TtplBlocQRB* blocAppelant);

protected:
    bool ValideOk() override;

private:
    QComboBox* cboChampAInitialiser = nullptr;
    QComboBox* cboClesSource = nullptr;
    TInitialisationCle* entree_;
};

class TFenValeursTransmises : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The entry is changed on OK only; an entry without a zone is refused.
    TFenValeursTransmises(QWidget* proprietaire, const std::string& cible, TParametreTransmis* entree,
                          TtplBlocQRB* blocAppelant);

    void cboZoneTransmiseChange();

protected:
    bool ValideOk() override;

private:
    QComboBox* cboZoneTransmise = nullptr;
    QLineEdit* edtAlias = nullptr;
    TParametreTransmis* entree_;
};

class TFenTransmissionVariable : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Edits the list in place (the caller hands a copy and keeps it on OK).
    TFenTransmissionVariable(QWidget* proprietaire, const std::string& cible, TtplBlocQRB* blocAppelant,
                             TListeParametresTransmis* liste);

    void btnAjouterParametreTransmisClick();
    void btnModifierParametreTransmisClick();
    void btnSupprimerParametreTransmisClick();

private:
    QTreeWidget* lstParametresTransmis = nullptr;
    void AjouteLigne(const TParametreTransmis& p);

    std::string cible_;
    TtplBlocQRB* blocAppelant_;
    TListeParametresTransmis* liste_;
};
