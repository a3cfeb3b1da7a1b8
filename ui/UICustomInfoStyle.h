#pragma once

// Which border frames the custom info dialog draws around its parts. A missing style counts as
// every border on.
struct UICustomInfoStyle {
    bool SubTitleBorder = true;
    bool VideoBorder = true;
    bool ContentBorder = true;

    template <class V>
    void Fields(V& v) {
        v("SubTitleBorder", SubTitleBorder);
        v("VideoBorder", VideoBorder);
        v("ContentBorder", ContentBorder);
    }
};
