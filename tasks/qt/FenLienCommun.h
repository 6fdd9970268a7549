#pragma once
// The editor of the nine tasks that run another processing step of the dossier (call or
// modification, creation, cube, edition, export, import, scanner, agenda, planning): the target
// chosen among the QRB files whose steps suit the kind, and what the kind adds (initialisations,
// passed parameters, floating panel, destination, PDF display, multi-editions, PDF storage).
#include <memory>
#include <string>

#include "tasks/ParametresAppel.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QWidget;

class TFenLienCommun : public TFenLienBase {
    Q_OBJECT
public:
    // `code`: 2, 3, 10 or 14-19; `blocAppelant`: the screen or step whose event gets the task (may
    // be null); `cle`: the task opened, null for a new one; `recepteur` receives the key on OK.
    TFenLienCommun(QWidget* proprietaire, int code, TtplBlocQRB* blocAppelant, const std::string* cle,
                   std::string* recepteur);
    ~TFenLienCommun() override;

    // Handlers.
    void cboNomQRBChange();
    void btnNouveauTraitementClick();
    void btnModifierTraitementClick();
    void btnFiltreFixeTrtCibleClick();
    void btnParametresTransmisClick();
    void btnAjouterCleCreationClick();
    void btnModifierCleCreationClick();
    void btnSupprimerCleCreationClick();
    void btnParamMultiEditionsClick();
    void btnParamEncapsulationPdfClick();

    const TListeParametresTransmis& ParametresTransmis() const { return parametres_; }

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ConstruitControles();
    void Charge(const TtplBlocQRB* bloc);
    void ListeTraitementsCibles();
    // The chosen item's text ("" without a choice).
    std::string CibleChoisie() const;
    // The target the OK stores: the formula in formula mode, else the chosen item.
    std::string CibleAEcrire() const;
    bool ModeFormule() const;
    // The typed key, sanitised.
    std::string CleSaisie() const;
    void EnregistreAppelant(const std::string& cible, const std::string& cle);
    void OuvreEditeurTraitementCible(const std::string& cible);
    void VideListes(bool avertissements);
    void AjouteLigneInitialisation(const TInitialisationCle& e);
    void EditeNomDocumentPDF();
    void AppliqueVisibilites();

    int code_;
    TtplBlocQRB* blocAppelant_;
    std::string formuleCible_;
    std::string nomDocumentPDF_;
    TListeInitialisations initialisations_;
    TListeParametresTransmis parametres_;
    TParamMultiEditions multiEditions_;
    TParamEncapsulationPdf encapsulation_;

    QComboBox* cboNomQRB = nullptr;
    QPushButton* btnNouveauTraitement = nullptr;
    QPushButton* btnModifierTraitement = nullptr;
    QWidget* PanneauAppel = nullptr;
    QWidget* PanneauCreation = nullptr;
    QWidget* AdvPanelParametresCubes = nullptr;
    QWidget* AdvPanelParametresAgenda = nullptr;
    QPushButton* btnFiltreFixeTrtCible = nullptr;
    QPushButton* btnParametresTransmis = nullptr;
    QCheckBox* cacPanneauFlottantOk = nullptr;
    QComboBox* cboPositionPanneauFlottant = nullptr;
    QComboBox* cboFermeturePanneauFlottant = nullptr;
    QCheckBox* cacTraitementCibleFormule = nullptr;
    QPushButton* btnTraitementCibleFormule = nullptr;
    QPlainTextEdit* memoAffTraitementCibleFormule = nullptr;
    QLabel* lblTraitementCibleFormule = nullptr;
    QLineEdit* edtNomDocumentPDF = nullptr;
    QPushButton* btnNomDocumentPDF = nullptr;
    QComboBox* cboAffichageDocumentPDF = nullptr;
    QComboBox* cboIdConteneurPDF = nullptr;
    QCheckBox* cacParamMultiEditions = nullptr;
    QPushButton* btnParamMultiEditions = nullptr;
    QCheckBox* cacParamEncapsulationPdf = nullptr;
    QPushButton* btnParamEncapsulationPdf = nullptr;
    QComboBox* cboDestinationCube = nullptr;
    QComboBox* cboConteneurCube = nullptr;
    QComboBox* cboDestinationAgenda = nullptr;
    QComboBox* cboConteneurAgenda = nullptr;
    QTreeWidget* lstInitialisationCles = nullptr;
};
