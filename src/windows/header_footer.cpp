#include "windows/header_footer.h"

#include "state/main_references.h"

namespace tw {

void HeaderFooter::Started() {
    if (Main_References::control) Main_References::control->headerFooterScript = this;
}

void HeaderFooter::Destroyed() {
    if (Main_References::control && Main_References::control->headerFooterScript == this) {
        Main_References::control->headerFooterScript = nullptr;
    }
}

}  // namespace tw
