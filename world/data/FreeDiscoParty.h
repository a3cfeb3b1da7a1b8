#pragma once

// The free disco party that the disco mission grants once and the disco confirmation uses up,
// as the saved world holds it; every change goes through here. Nothing here saves.
class FreeDiscoParty {
public:
    explicit FreeDiscoParty(bool& granted) : granted_(granted) {}

    bool Granted() const { return granted_; }
    // True when the party was not granted yet and now is.
    bool Grant() {
        if (granted_)
            return false;
        granted_ = true;
        return true;
    }
    // True when a granted party was there to use; it is gone afterwards.
    bool Use() {
        if (!granted_)
            return false;
        granted_ = false;
        return true;
    }

private:
    bool& granted_;
};
