// The logo screen's back script: the first background. It waits and
// starts over while the screen is current.
sys 0x33330015 0, "bg01"
sys 0x33330013 0, 1
wait 200
