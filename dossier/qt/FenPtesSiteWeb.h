#pragma once
// "Propriétés site WEB": one site of the dossier's working list. The entries come from the
// record; OK checks them and copies them back into the record (and takes the local flag from
// the other sites of the list when this one becomes local). Annuler or Escape change nothing.
#include <functional>
#include <string>

#include "dossier/GestionnaireBDD.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct TSaisieSiteWeb;

class TFenPtesSiteWeb : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `liste`: the caller's working list, for the checks across sites; `site`: the record
    // edited (in the list, or a new record not yet in it).
    TFenPtesSiteWeb(QWidget* proprietaire, TListeSites& liste, TParamSiteWeb& site);
    ~TFenPtesSiteWeb() override;

    // Chooses the public-key file; returns the chosen path, or empty. A file-open dialog by
    // default; tests replace it.
    std::function<std::string(QWidget*)> ChoisitFichier;

    void cacConnexionLocaleParametrageClick();
    void grpTypeConnexionClick();
    void cboProtocoleFTPChange();
    void cacMotPasseBDDEnClairClick();
    void cacMotPasseFTPEnClairClick();
    void btnClePubliqueSftpClick();

protected:
    bool ValideOk() override;

private:
    QWidget* ConstruitBDD();
    QWidget* ConstruitHTTP();
    QWidget* ConstruitPublication();
    QWidget* ConstruitFTP();
    QWidget* ConstruitRepertoire();
    void Affiche(const TSaisieSiteWeb& saisie);
    TSaisieSiteWeb DonneSaisie() const;
    void AppliqueDisposition();
    void AppliqueProtocole();

    TListeSites& liste_;
    TParamSiteWeb& site_;

    // The controls, each named after its field.
    QLineEdit* edtNomCle = nullptr;
    QCheckBox* cacConnexionLocaleParametrage = nullptr;
    QLineEdit* edtHostBDD = nullptr;
    QLineEdit* edtPortBDD = nullptr;
    QLineEdit* edtNomBDD = nullptr;
    QLineEdit* edtLogin = nullptr;
    QLineEdit* edtMotPasse = nullptr;
    QCheckBox* cacMotPasseBDDChiffre = nullptr;
    QCheckBox* cacMotPasseBDDEnClair = nullptr;
    QLabel* lblTitreHTTP = nullptr;
    QLineEdit* edtUrl = nullptr;
    QCheckBox* cacForcerHTTPS = nullptr;
    QWidget* PanneauPublication = nullptr;   // title and transfer, hidden for the local site
    QGroupBox* grpTypeConnexion = nullptr;
    QRadioButton* rbTransfertFTP = nullptr;
    QRadioButton* rbTransfertRepertoire = nullptr;
    QWidget* PanneauFTP = nullptr;
    QLineEdit* edtHostFTP = nullptr;
    QLineEdit* edtPortFTP = nullptr;
    QLineEdit* edtIdentifiantFTP = nullptr;
    QLineEdit* edtMotPasseFTP = nullptr;
    QCheckBox* cacMotPasseFTPChiffre = nullptr;
    QCheckBox* cacMotPasseFTPEnClair = nullptr;
    QLineEdit* edtRepertoireRootFTP = nullptr;
    QComboBox* cboProtocoleFTP = nullptr;
    QCheckBox* cacModePassif = nullptr;
    QLabel* lblClePubliqueSftp = nullptr;
    QLineEdit* edtClePubliqueSftp = nullptr;
    QPushButton* btnClePubliqueSftp = nullptr;
    QWidget* PanneauRepertoire = nullptr;
    QLineEdit* edtRepertoireDistant = nullptr;
    QLabel* lblAvertissementRepSite = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
