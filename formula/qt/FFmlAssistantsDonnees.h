#pragma once
// The table wizards whose lists come from the document, the database description or the opening
// editor: the zone to test for modification, the file-list zones, the standard lists of the
// current filter, the cube's columns, the sub-counts and sub-totals, the access certificate.
#include <memory>
#include <string>
#include <vector>

#include "formula/qt/FFmlAssistants.h"

// #ZoneModifieeOk[: the database-field zones of the document's last standard form.
class TFenFmlZoneModifieeOk : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlZoneModifieeOk(QWidget* proprietaire, std::string* retour);
};

// #NbFichiersDansRepertoire[: a work folder and a relative folder, or a file-list zone.
class TFenFmlNbFichiersDansRepertoire : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlNbFichiersDansRepertoire(QWidget* proprietaire, const TListeTabStrings* zonesEcran, std::string* retour);
};

// #FiltreEnCours[: the standard lists of the document.
class TFenFmlAffFiltreAdditionnel : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlAffFiltreAdditionnel(QWidget* proprietaire, std::string* retour);
};

// Cube count: a blank item (every record) and the first cells of the editor's database zones
// (the cube's dimensions).
class TFenFmlComptageCube : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlComptageCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesBDD);
};

// Cube total: the first cells of the editor's screen zones (the cube's value columns).
class TFenFmlTotalCube : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlTotalCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesEcran);
};

// The screen wizards over the other contexts of a multi-line form (#SousComptage[, #SousTotal[,
// #RecupereValeurRAM[): the normal contexts of the step but the editor's, the zones of the
// chosen one, the direction, and a filter written over the chosen context's zones.
class TFenFmlLignesContexte : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    void OuvreArgument(int indice) override;

protected:
    TFenFmlLignesContexte(QWidget* proprietaire, const TtplBlocQRB* traitement, const TtplBlocQRB* blocContexte,
                          std::string* retour, const TModeleAssistant& modele, int genre);
    ~TFenFmlLignesContexte() override;
    void ControleModifie(int indice) override;

private:
    void RemplitZones();
    const TtplBlocQRB* ContexteChoisi() const;

    const TtplBlocQRB* traitement_;
    int genre_;
    std::vector<const TtplBlocQRB*> contextes_;
    std::unique_ptr<TListeTabStrings> zonesFiltre_;
};

class TFenFmlSousComptage : public TFenFmlLignesContexte {
    Q_OBJECT
public:
    TFenFmlSousComptage(QWidget* proprietaire, const TtplBlocQRB* traitement, const TtplBlocQRB* blocContexte,
                        std::string* retour);
};

class TFenFmlSousTotal : public TFenFmlLignesContexte {
    Q_OBJECT
public:
    TFenFmlSousTotal(QWidget* proprietaire, const TtplBlocQRB* traitement, const TtplBlocQRB* blocContexte,
                     std::string* retour);
};

class TFenFmlRecupereValeur : public TFenFmlLignesContexte {
    Q_OBJECT
public:
    TFenFmlRecupereValeur(QWidget* proprietaire, const TtplBlocQRB* traitement, const TtplBlocQRB* blocContexte,
                          std::string* retour);
};

// The report wizards (#SousComptage[, #SousTotal[ in a print layout): the step's TableBDD read
// once; the filter is written over the fields of those tables.
class TFenFmlLignesEdition : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    void OuvreArgument(int indice) override;

protected:
    TFenFmlLignesEdition(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                         const TModeleAssistant& modele);
    ~TFenFmlLignesEdition() override;
    std::string Tables;

private:
    std::unique_ptr<TListeTabStrings> champsFiltre_;
};

class TFenFmlSousComptageBDD : public TFenFmlLignesEdition {
    Q_OBJECT
public:
    TFenFmlSousComptageBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement);
};

class TFenFmlSousTotalBDD : public TFenFmlLignesEdition {
    Q_OBJECT
public:
    TFenFmlSousTotalBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement);
};

// #CertificatAcces[: the user's code, the duration, a QRB file of the dossier holding a list or
// a form and, when its first standard form names a table, the record's id field and value.
class TFenFmlCertificat : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlCertificat(QWidget* proprietaire, const TListeTabStrings* zonesEcran, std::string* retour);
    void RemplitListeQRB();
    // `nom`: relative to the dossier's system\config folder, "/" between folders.
    void ChargeChampsId(const std::string& nom);
    void OuvreArgument(int indice) override;

protected:
    void ControleModifie(int indice) override;

private:
    void MontrePartieId(bool visible);
    bool partieId_ = false;
};

class QTreeWidget;

// #Jointure[: the target table and one of its key fields, the key and return formulas, further
// returned fields copied into zones ("zone=field"), and the type of the returned value.
class TFenFmlJointure : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlJointure(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                    const TListeTabStrings* zonesEcran, const TListeTabStrings* zonesBDD,
                    const TListeStrings* zonesAscii);
    ~TFenFmlJointure() override;
    void OuvreArgument(int indice) override;
    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();

protected:
    void ControleModifie(int indice) override;
    void Compose(TCompositionAppel& appel) override;

private:
    void RemplitChamps();

    const TtplBlocQRB* traitement_;
    std::vector<std::string> champs_;
    const TListeTabStrings* zonesEcranOuvrant_;
    const TListeTabStrings* zonesBDDOuvrant_;
    const TListeStrings* zonesAsciiOuvrant_;
    std::unique_ptr<TListeTabStrings> champsTable_;

    // The controls, each named after its field.
    QTreeWidget* lstListeAutresChampsRetournes;
    QPushButton* btnAjouter;
    QPushButton* btnModifier;
    QPushButton* btnSupprimer;
};

// One further returned field of the join and its destination zone.
class TFenJointureAutresCorrespondances : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenJointureAutresCorrespondances(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                      const std::vector<std::string>& champs, std::string* champ, std::string* zone);

protected:
    bool ValideOk() override;

private:
    std::string* champ_;
    std::string* zone_;

    // The controls, each named after its field.
    QComboBox* cboChampRetourne;
    QComboBox* cboZoneDestinataire;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
