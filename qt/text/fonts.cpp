#include "qt/text/fonts.h"

#include <QFontInfo>
#include <array>

namespace huemill {
namespace {

struct FaceSubstitution {
    std::string_view face;
    const char* installed;
    // The Windows "System" face is a bold face at every size.
    bool alwaysBold;
    // The kind of face to fall back on where the installed one is missing.
    QFont::StyleHint kind;
};

// Faces of the same kind whose widths at the layout's pixel sizes keep every text inside its
// control: Liberation Sans Bold runs as wide as the System face ("Custom Color Name:" takes 129
// of its 133 pixels), Liberation Serif is metric-compatible with Times New Roman.
constexpr std::array kSubstitutions = {
    FaceSubstitution { "System", "Liberation Sans", true, QFont::SansSerif },
    FaceSubstitution { "MS Sans Serif", "Liberation Sans", false, QFont::SansSerif },
    FaceSubstitution { "Times New Roman", "Liberation Serif", false, QFont::Serif },
    FaceSubstitution { "Lydian BT", "Liberation Sans", false, QFont::SansSerif },
    FaceSubstitution { "Raleigh Md BT", "Liberation Serif", false, QFont::Serif },
};

const FaceSubstitution* findSubstitution(std::string_view face) {
    for (const FaceSubstitution& substitution : kSubstitutions) {
        if (substitution.face == face)
            return &substitution;
    }
    return nullptr;
}

} // namespace

QString substituteFace(std::string_view face) {
    if (const FaceSubstitution* substitution = findSubstitution(face))
        return QString::fromLatin1(substitution->installed);
    return QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
}

QFont layoutFont(const LayoutFont& named, const QFont& inherited) {
    if (named.face.empty())
        return inherited;
    QFont font(substituteFace(named.face));
    font.setPixelSize(named.pixelHeight);
    const FaceSubstitution* substitution = findSubstitution(named.face);
    font.setBold(named.bold || (substitution && substitution->alwaysBold));
    if (substitution)
        font.setStyleHint(substitution->kind);
    return font;
}

void loadLayoutFaces(const FormLayout& layout, const QFont& windowFont) {
    QFontInfo(windowFont).family();
    for (const ControlLayout& control : layout.controls) {
        if (!control.font.face.empty())
            QFontInfo(layoutFont(control.font, windowFont)).family();
    }
}

} // namespace huemill
