#pragma once
// The list-and-detail editor shared by the triggers of a table and the stored routines: rows of
// "VTX_" names in step with the records edited, one current record shown in the detail panel
// and stored back before another becomes current, keys unique without regard to case or prefix.
#include <string>
#include <string_view>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;
class QsciScintilla;

class TFenListeRoutines : public plat::TDialogueBase {
    Q_OBJECT
public:
    void btnAjouterClick();
    void btnSupprimerClick();
    void lstClick();

protected:
    // `colonne`: the list's heading; `libelleCle`: the caption before "VTX_" and the key.
    TFenListeRoutines(QWidget* proprietaire, std::string_view colonne, std::string_view libelleCle);
    // The layout below the key row where a derived editor puts its own controls.
    QVBoxLayout* Detail() const { return detail_; }
    // Adds the body editor under its caption, then the rows of the records; the first becomes
    // current.
    void Termine(std::string_view libelleCorps);
    bool ValideOk() override;

    virtual int Nombre() const = 0;
    virtual std::string Nom(int i) const = 0;
    virtual void FixeNom(int i, const std::string& nom) = 0;
    // A key used outside the records edited here.
    virtual bool CleExterne(const std::string& /*cle*/) const { return false; }
    // Own controls from / into the record; body of the record.
    virtual void AfficheDetail(int i) = 0;
    virtual void MemoriseDetail(int i) = 0;
    virtual std::string Corps(int i) const = 0;
    virtual void FixeCorps(int i, const std::string& corps) = 0;
    // A new record with the defaults and that name; its index.
    virtual int Ajoute(const std::string& nom) = 0;
    virtual void Retire(int i) = 0;
    // Own controls back to their first items, with no current record.
    virtual void VideDetail() = 0;
    // OK: hands the records over.
    virtual void Remplace() = 0;
    virtual std::string_view MessageDoublon() const = 0;

private:
    bool CleUtilisee(const std::string& cle, int sauf) const;
    bool Memorise();
    void Affiche(int i, QTreeWidgetItem* ligne);

    QVBoxLayout* detail_;
    QVBoxLayout* droite_;
    int courant_ = -1;
    QTreeWidgetItem* ligneCourante_ = nullptr;

protected:
    // The controls, each named after its field.
    QTreeWidget* lstListe;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
    QWidget* panneauDetail;
    QLineEdit* edtNomCle;
    QsciScintilla* memo;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};
