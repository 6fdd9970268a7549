#pragma once
// The task that runs a PHP plug-in of the dossier with the values of chosen zones: its key name,
// its plug-in file and the transmitted zones with the form of their values. In quick-entry mode
// (SansLien) no task is read or written: the dialog hands back the transmitted zones.
#include <string>
#include <string_view>

#include "inspector/ObjetSaisie.h"
#include "platform/qt/DialogueBase.h"
#include "plugins/qt/ActionsPlugin.h"
#include "tasks/qt/FenLienBase.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

struct TAppelPHPExterne;

class TFenPHPexterne : public TFenLienBase {
    Q_OBJECT
public:
    // `nomCle`: the task's key (null for a new task). `nomCleRetour` receives the key at OK;
    // `zonesRetour`, when given, replaces the stored zones at opening and receives them at OK in
    // quick-entry mode. `repDossier`: the dossier folder (the open dossier's when empty).
    TFenPHPexterne(QWidget* proprietaire, const std::string* nomCle, std::string* nomCleRetour,
                   std::string* zonesRetour, const TListeObjetsSaisie* objetsSaisie, std::string repDossier = {});

    std::string NomCleInitial;
    std::string* NomCleRetour;
    std::string* ZonesRetour;
    const TListeObjetsSaisie* ObjetsSaisie;
    bool SansLien = false;
    bool ModeCTI = false;
    bool ModeEnregistrement = false;

    using TFenLienBase::btnAnnuler;
    using TFenLienBase::btnOK;
    using TFenLienBase::btnSupprimerLien;
    using TFenLienBase::edtNomCle;

    // The dialog without its task, for the quick-entry editor's record plug-ins: the file of
    // `appel` shown, the key, the link deletion, the manual zones and the format hidden; in
    // telephony mode the call's fixed zones and the entry objects transmitted, the choice hidden.
    void PrepareSansLien(const TAppelPHPExterne& appel);
    // The PHP file as typed.
    std::string FichierPHP() const;
    void AjouteZoneTransmise(const std::string& id, const std::string& format);
    // The rows as the task stores them.
    std::string ZonesTransmisesTexte() const;
    void btnAjouterClick();
    void btnSupprimerClick();
    void btnFormatClick();
    void btnAjoutZonesManuellementClick();
    void btnNouveauPHPClick();
    void btnSelectionPHPClick();
    void btnAccesSourcesClick();

protected:
    // Quick-entry mode: the zones handed back, nothing else; link mode: the task frame's OK.
    bool ValideOk() override;
    // "Fichier PHP obligatoire".
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TActionsPlugin Actions() const;
    // A label named `nom` that names `controle` (its buddy).
    static QLabel* Libelle(const char* nom, std::string_view texte, QWidget* controle);
    std::string repDossier_;

    // The controls, each named after its field.
    QLineEdit* edtFichierPHP;
    QPushButton* btnAccesSources;
    QPushButton* btnNouveauPHP;
    QPushButton* btnSelectionPHP;
    QListWidget* lstZonesDisponibles;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
    QTreeWidget* lstZonesTransmises;
    QPushButton* btnAjoutZonesManuellement;
    QPushButton* btnFormat;
};

// One zone identifier typed by hand (zones of the application's panels).
class TFenZonesTransmisesManuelles : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenZonesTransmisesManuelles(QWidget* proprietaire, std::string* idRetour);

protected:
    bool ValideOk() override;

private:
    std::string* idRetour_;

    // The controls, each named after its field.
    QLineEdit* edtNomCle;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
