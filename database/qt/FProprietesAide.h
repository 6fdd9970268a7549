/*
 * Declares the dialog that holds one help table's settings, both as controls and as a single
 * TParamAide. The caller passes the owner block, the name and the result string by raw pointer,
 * may preset tables through FixeTables, and can read the parameters back through Parametres. The
 * controls fall into a common set and one set for each of the three types, each set under its own
 * panel widget. The private methods split into building, connecting, filling, loading, editing and
 * reading back, and they share the block, the parameters and the loading flag.
 */
#pragma once
// "Propriétés table d'aide": creates, edits, renames and deletes one help table (a tpl_aide
// block of an owner block), in one of three panels after its type.
#include <string>

#include "database/AideQRB.h"
#include "platform/qt/DialogueBase.h"

// Forward declarations are enough because the header only uses pointers to these classes; code
// that calls their members must include the Qt headers itself.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;
class TGroupeRadio;

class TFenProprietesAide : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `nom`: the help table to edit, null for a new one; `retour` receives its name on a save.
    TFenProprietesAide(QWidget* proprietaire, TtplBlocQRB* bloc, const std::string* nom, std::string* retour);

    // What a caller may preset before the run (the creation wizards do).
    void FixeTables(const std::string& tables, const std::string& jointure);
    // Returns a reference to the dialog's own member, so it is valid only while the dialog exists;
    // copy the value to keep it longer.
    const TParamAide& Parametres() const { return aide_; }
    QPushButton* BoutonOK() const { return btnOK; }

protected:
    bool ValideOk() override;

private:
    // The control pointers declared below have no initialiser, so none may be read before
    // construction has assigned it.
    void Construit();
    void ConstruitType0(QWidget* parent);
    void ConstruitType1(QWidget* parent);
    void ConstruitType2(QWidget* parent);
    void Connecte();
    void RemplitListes();
    void Charge(const TtplBlocQRB& bloc);
    void ChargeEncapsule();
    void AppliqueType(bool vide);
    void AppliqueMiseAJour(bool vide);
    void AppliqueCasesFichiers();
    void RemplitSources();
    void RemplitDestination();
    void BaseChoisie();
    void SourceChoisie();
    QTreeWidget* ListeCourante() const;
    void AfficheLigne(QTreeWidget* vue, int i);
    void AjouteColonne(const std::string& nom, bool cachee, QTreeWidget* vue);
    void EditeColonne(bool nouvelle);
    void SupprimeColonnes();
    void ChoisitTables();
    void EditeFiltre();
    // The formula comes by non-const reference, so one method can serve several formulas, each
    // with its own display box.
    void EditeFormule(std::string& formule, QPlainTextEdit* affichage);
    void EditeAvancee();
    void SupprimeAide();
    // The result is a view that owns no characters: it must refer to text that outlives the call,
    // such as a literal, and not to a local string.
    std::string_view Refus();
    void LitControles();

    // Held as a raw pointer, so the block must outlive the dialog; the same goes for the result
    // string below.
    TtplBlocQRB* bloc_;
    std::string* retour_;
    std::string nomInitial_;
    TParamAide aide_;
    std::string sourcePrecedente_;
    // True from the member initialiser on, so the flag is already set when the constructor body
    // starts.
    bool chargement_ = true;

    // The controls, each named after its field.
    QLineEdit* edtNomCle;
    QLineEdit* edtTitreFenetreAide;
    TGroupeRadio* grpTypeAide;
    QLineEdit* edtLargeurFenetre;
    TGroupeRadio* grpHauteurFenetre;
    QLineEdit* edtHauteurFenetre;
    QLabel* lblHauteurFenetre;
    QComboBox* cboNbEnregPage;
    TGroupeRadio* grpAspectAide;
    QCheckBox* cacCacherEnteteColonnes;
    QCheckBox* cacDedoublonnageEnregOk;
    QCheckBox* cacSaisieMultiples;
    QLineEdit* edtPositionX;
    QLineEdit* edtPositionY;
    QPushButton* btnSupprimerAide;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
    QPushButton* btnParametresAvances;

    // Type 0.
    QWidget* PanneauType0;
    QTreeWidget* lstListeColonnesAide;
    QPushButton* btnAjouterZone;
    QPushButton* btnModifierZone;
    QPushButton* btnSupprimerZone;
    QPushButton* btnFiltreFixeSQL;
    QPlainTextEdit* memoAffFiltreFixe;
    QPushButton* btnTablesBDD;
    QLineEdit* edtTablesBDD;

    // Type 2.
    QWidget* PanneauType2;
    QTabWidget* Onglets;
    QComboBox* cboTableSourceBaseChampFichier;
    QPushButton* btnAutresTablesSourceChampFichier;
    QLineEdit* edtTablesCibleesAdditionnelles;
    QPushButton* btnFiltreFixeChampFichier;
    QPlainTextEdit* memoAffFiltreFixeChampFichier;
    QComboBox* cboNomSourceChampFichier;
    QComboBox* cboNomSourceChampFichierVignette;
    TGroupeRadio* grpTypeMiseAJourChampFichier;
    QTreeWidget* lstCapturesChampFichier;
    QPushButton* btnAjouterCaptureChampFichier;
    QPushButton* btnModifierCaptureChampFichier;
    QPushButton* btnSupprimerCaptureChampFichier;
    QWidget* PanneauMajFiche;
    QComboBox* cboDestinationContenuFichier;
    QComboBox* cboDestinationContenuFichierVignette;
    QWidget* PanneauCreationEnregistrement;
    QComboBox* cboTableDestinationChampFichier;
    // The suffix 2 keeps this pair apart from the two destination lists of PanneauMajFiche, which
    // exist at the same time.
    QComboBox* cboDestinationContenuFichier2;
    QComboBox* cboDestinationContenuFichierVignette2;
    QComboBox* cboChampLienPid;
    QComboBox* cboValeurLienPid;
    QComboBox* cboActualiseListeStandard;

    // Type 1.
    QWidget* PanneauType1;
    QComboBox* cboCheminBaseFichier;
    QPushButton* btnRepertoireFichiers;
    QPlainTextEdit* memRepertoireFichiers;
    QLineEdit* edtExtensionsFichier;
    QComboBox* cboCaptureFichier;
    QCheckBox* cacAutorisationEffaceFichiers;
    QPushButton* btnAutoriseSupprimerFichiersSi;
    QCheckBox* cacFiltreFichiersUtilisateur;
    QPushButton* btnFiltreFichiersUtilisateur;
    QCheckBox* cacFiltreRepertoiresUtilisateur;
    QPushButton* btnFiltreRepertoiresUtilisateur;
    QCheckBox* cacNoeudsSousRepertoiresOuverts;
    QCheckBox* cacAfficheDateFichiers;
    QCheckBox* cacAfficheHeureFichiers;
};

extern TFenProprietesAide* FenProprietesAide;
