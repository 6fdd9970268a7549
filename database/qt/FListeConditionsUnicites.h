#pragma once
// The uniqueness controls of a screen or task: "Conditions d'unicités" lists them as errors and
// warnings (OK rebuilds the caller's list, errors first); "Contrôle unicité" edits one control:
// its consequence, its kind (standard filter or complete query), the text, its condition and its
// message.
#include <QTimer>
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TGroupeRadio;
class TListeTabStrings;
class TStructListeUnicites;

class TFenListeConditionsUnicites : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenListeConditionsUnicites(QWidget* proprietaire, const std::string& tables, const TListeTabStrings* zones,
                                TStructListeUnicites* liste);

    void Ajoute(const char* type);
    void Modifie(QTreeWidget* vue);
    void Supprime(QTreeWidget* vue);
    void btnOKClick();

private:
    QTreeWidget* CreeListe(const char* nom, const char* prefixe, std::string_view titre, QPushButton*& ajouter,
                           QPushButton*& modifier, QPushButton*& supprimer, const char* type);
    // Appends a row to the list of its type.
    void AjouteLigne(const std::string& condition, const std::string& controle, const std::string& message,
                     const std::string& typeUnicite, const std::string& typeControle);

    std::string tables_;
    const TListeTabStrings* zones_;
    TStructListeUnicites* liste_;

    // The controls, each named after its field.
    QTreeWidget* lstListeUnicitesErreur = nullptr;
    QPushButton* btnAjouterUniciteErreur = nullptr;
    QPushButton* btnModifierUniciteErreur = nullptr;
    QPushButton* btnSupprimerUniciteErreur = nullptr;
    QTreeWidget* lstListeUnicitesAvertissement = nullptr;
    QPushButton* btnAjouterUniciteAvertissement = nullptr;
    QPushButton* btnModifierUniciteAvertissement = nullptr;
    QPushButton* btnSupprimerUniciteAvertissement = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

class TFenCtrlUniciteEnreg : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenCtrlUniciteEnreg(QWidget* proprietaire, const std::string& tables, const TListeTabStrings* zones,
                         std::string* controle, std::string* message, std::string* condition,
                         std::string* typeUnicite, std::string* typeControle);

    void TimerTimer();
    void grpTypeControleClick();
    void btnRequeteCtrlUniciteClick();
    void btnConditionApplicationUniciteClick();
    void btnMessageAlerteClick();

    QTimer Timer;

protected:
    bool ValideOk() override;

private:
    void AppliqueMode();
    // A formula of the control edited in the formula editor.
    void EditeFormule(std::string* texte, QPlainTextEdit* memo);

    std::string tables_;
    const TListeTabStrings* zones_;
    std::string* controle_;
    std::string* message_;
    std::string* condition_;
    std::string* typeUnicite_;
    std::string* typeControle_;
    bool construction_ = true;

    // The controls, each named after its field.
    TGroupeRadio* grpTypeUnicite = nullptr;
    TGroupeRadio* grpTypeControle = nullptr;
    QPushButton* btnRequeteCtrlUnicite = nullptr;
    QPlainTextEdit* memoAffCtrlUnicite = nullptr;
    QPushButton* btnConditionApplicationUnicite = nullptr;
    QPlainTextEdit* memoAffCondApplication = nullptr;
    QPushButton* btnMessageAlerte = nullptr;
    QPlainTextEdit* memoAffMsgAlerte = nullptr;
    QWidget* lblInfoControleStandard = nullptr;   // the standard-mode labels
    QWidget* lblInfoControleAvance = nullptr;     // the advanced-mode labels
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

extern TFenListeConditionsUnicites* FenListeConditionsUnicites;
extern TFenCtrlUniciteEnreg* FenCtrlUniciteEnreg;
