#pragma once
// "Assistant requête": the default query of a processing step (the tpl_requete block): its
// permissions, accessible columns, title, selection lines and sort lines. OK rebuilds the block
// from scratch (requete_bdd::AppliqueRequete) and sets the caller's result to "Oui" or "Non";
// Cancel changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "database/RequeteBDD.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QWidget;
class TGroupeRadio;
class TtplBlocQRB;

class TFenAssistantRequete : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `resultat`: "Oui"/"Non" on OK. Callers give the step block (`parent`) or their own query
    // block (`requete`). `memorisation`: show the memorisation choice; `modeOption`: the
    // model-script step; `sansTri`: no sort lines.
    TFenAssistantRequete(QWidget* proprietaire, std::string* resultat, TtplBlocQRB* parent, const std::string& tables,
                         TtplBlocQRB* requete, bool memorisation, bool modeOption, bool sansTri);
    ~TFenAssistantRequete() override;
    // The text of the information banner (a model step's notes).
    void FixeInfos(const std::string& texte);

    // Handlers.
    void btnOKClick();
    void cacRequeteDefautOkClick();
    void grpChampsRequetablesClick();
    void btnAjouterCritereClick();
    void btnModifierCritereClick();
    void btnSupprimerCritereClick();
    void btnAjouterTriClick();
    void btnModifierTriClick();
    void btnSupprimerTriClick();
    void btnAjouterChampRequetableClick();
    void btnSupprimerChampRequetableClick();

    const std::vector<std::unique_ptr<TStructTmpFiltre>>& Filtres() const { return filtres_; }
    const std::vector<std::unique_ptr<TStructTmpTri>>& Tris() const { return tris_; }

private:
    void AppliqueVisibilite();
    void Supprime(QTreeWidget* vue, bool filtre);

    std::string* resultat_;
    TtplBlocQRB* parent_;
    std::string tables_;
    TtplBlocQRB* requete_;
    bool blocAppelant_;
    bool memorisation_;
    bool modeOption_;
    bool sansTri_;
    std::vector<std::unique_ptr<TStructTmpFiltre>> filtres_;
    std::vector<std::unique_ptr<TStructTmpTri>> tris_;
    std::vector<QWidget*> elementsTri_;

    // The controls, each named after its field.
    QCheckBox* cacRequeteDefautOk = nullptr;
    QLabel* lblOption = nullptr;
    QWidget* PanneauFond = nullptr;
    QLineEdit* edtTitre = nullptr;
    QCheckBox* cacAjoutFiltre = nullptr;
    QCheckBox* cacSupprimeFiltre = nullptr;
    QTreeWidget* lstListeCritereSelection = nullptr;
    QPushButton* btnAjouterCritere = nullptr;
    QPushButton* btnModifierCritere = nullptr;
    QPushButton* btnSupprimerCritere = nullptr;
    QPushButton* btn_critere_position_debut = nullptr;
    QPushButton* btn_critere_recule_un = nullptr;
    QPushButton* btn_critere_avance_un = nullptr;
    QPushButton* btn_critere_position_fin = nullptr;
    QLabel* lblListeCritereTri = nullptr;
    QTreeWidget* lstListeCritereTri = nullptr;
    QPushButton* btnAjouterTri = nullptr;
    QPushButton* btnModifierTri = nullptr;
    QPushButton* btnSupprimerTri = nullptr;
    QPushButton* btn_tri_position_debut = nullptr;
    QPushButton* btn_tri_recule_un = nullptr;
    QPushButton* btn_tri_avance_un = nullptr;
    QPushButton* btn_tri_position_fin = nullptr;
    QCheckBox* cacAjoutTri = nullptr;
    QCheckBox* cacSupprimeTri = nullptr;
    TGroupeRadio* grpChampsRequetables = nullptr;
    QListWidget* lstChampsPossibles = nullptr;
    QListWidget* lstChampsRequetables = nullptr;
    QPushButton* btnAjouterChampRequetable = nullptr;
    QPushButton* btnSupprimerChampRequetable = nullptr;
    TGroupeRadio* grpMemorisationRequete = nullptr;
    QCheckBox* cacDlgRequeteCachee = nullptr;
    QLabel* blocInfos = nullptr;
    QPushButton* btnAnnuler = nullptr;
    QPushButton* btnOK = nullptr;
};

extern TFenAssistantRequete* FenAssistantRequete;
