#pragma once
// "Traduction de votre paramétrage": translates the texts of the open dossier (zone lines, menu,
// palette and tab blocks of every QRB file, table and field labels) from one of its languages
// into another through the local site's traduction.php, with a journal next to the program.
//
// Each request runs on a worker thread while the window waits in a local event loop, so the
// wait window repaints and its stop button answers; the window refuses to close during a run.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "shell/TraductionTextes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TFenParamLangues;

class TFenParamTraduction : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Offers the standard languages of the owner's working list as sources, all of them as
    // targets.
    explicit TFenParamTraduction(TFenParamLangues* proprietaire);
    ~TFenParamTraduction() override;

    // The whole run: checks, QRB files, table labels, end question, structure save and reload.
    void btnTraductionClick();
    // Sends `texte` (in the dossier's encoding) for translation; true with Traduction set (in the
    // dossier's encoding), false after a journal error line.
    bool DemandeTraduction(const std::string& source, const std::string& cible, const std::string& texte);
    // Base URL of the site's scripts; sets whether requests go over TLS.
    std::string PrepareUrl(const TParamSiteWeb& site);
    // True while a run is going on.
    bool EnCours() const { return enCours_; }

    std::string UrlTraduction;
    std::string Reponse;
    int NbTextesTraduits = 0;
    bool Erreur = false;   // some request or write of the run failed
    bool Arret = false;    // raised by the wait window's stop button
    std::string MessageErreur;
    std::string Traduction;
    std::string FichierCourant;
    std::string NomJournal;   // file name of the last run's journal
    std::vector<shell::TTraductionFichiersQRB> Fichiers;

public slots:
    void reject() override;

protected:
    bool ValideOk() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Execute();
    void EcritJournal(std::initializer_list<std::string_view> champs);
    // A field in the dossier's encoding, as UTF-8 for the journal.
    std::string PourJournal(const std::string& texte) const;
    // Translates one QRB file into its temporary file and replaces it; false when stopped.
    bool TraduitFichier(const shell::TTraductionFichiersQRB& fichier, const shell::TContexteTraduction& contexte);
    void MarqueEnCours(bool enCours);
    void FermeJournal();

    bool enCours_ = false;
    bool https_ = false;
    bool utf8_ = false;
    std::string cle_;
    int Journal = -1;   // descriptor of the run's journal file
    std::vector<std::string> ecrits_;      // QRB files rewritten during the run (relative paths)
    std::vector<std::string> nonEcrits_;   // QRB files that could not be replaced

    // The controls, each named after its field.
    QComboBox* cboLangueSource = nullptr;
    QComboBox* cboLangueCible = nullptr;
    QCheckBox* cacForcerTraduction = nullptr;
    QPushButton* btnTraduction = nullptr;
    QPushButton* btnOk = nullptr;
};
