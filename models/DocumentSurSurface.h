#pragma once
// A document shown on the design surface for a while (the model QRB measured by the field-zone
// generator, the calling QRB that receives a new call): current and opened by the dossier
// manager, with a design window per form, for the life of the object. Afterwards the previous
// document is current again, its view rebuilt, and the open QRB's modified flag as it was.
class TStructureQRB;

class TDocumentSurSurface {
public:
    explicit TDocumentSurSurface(TStructureQRB& document);
    ~TDocumentSurSurface();
    TDocumentSurSurface(const TDocumentSurSurface&) = delete;
    TDocumentSurSurface& operator=(const TDocumentSurSurface&) = delete;

private:
    TStructureQRB* precedent_;
    bool modifie_;
};
