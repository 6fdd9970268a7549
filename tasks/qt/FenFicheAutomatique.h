#pragma once
// Editor of the automatic record creation task (kind 8): the table in which a record is created,
// the initial value of each field, the uniqueness controls, the user code of a multi-user table,
// and the standard form QRB opened on the new record.
#include <string>
#include <vector>

#include "designer/StructListeUnicites.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;

class TFenFicheAutomatique : public TFenLienBase {
    Q_OBJECT
public:
    // `blocCourant`: the QRB block of the caller, handed to the field dialog.
    TFenFicheAutomatique(QWidget* proprietaire, TtplBlocQRB* blocCourant, const std::string* cle,
                         std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    struct TLigneChamp {
        std::string Champ, Action, Valeur;
    };
    void RemplitChamps();
    void AfficheLigne(int i);
    void AppliqueVisibilite();
    void btnModifierClick();
    void btnUniciteClick();
    void btnMultiUtilisateursClick();

    TtplBlocQRB* blocCourant_;
    std::string codeMultiUsers_;
    bool charge_ = false;
    TStructListeUnicites unicites_;
    std::vector<TLigneChamp> lignes_;

    QComboBox* cboTableBDD = nullptr;
    QCheckBox* cacAllerFiche = nullptr;
    QLabel* lblNomQRB = nullptr;
    QComboBox* cboNomQRB = nullptr;
    QTreeWidget* lstChamps = nullptr;
    QPushButton* btnModifier = nullptr;
    QPushButton* btnUnicite = nullptr;
    QPushButton* btnMultiUtilisateurs = nullptr;
};
