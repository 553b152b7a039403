// The title screen's back script after the story: the two backgrounds take
// turns, each coming out of black and going back into it, over and over
// ("end" starts a looping back script over; the end of the code would only
// stop it).
sys picture 0, "bg02"
sys effect 0, 0
sys effect 12, 10, 30, 0, 0, 0
wait 60
sys effect 12, 11, 30, 0, 0, 0
wait 30
sys picture 0, "bg01"
sys effect 0, 0
sys effect 12, 10, 30, 0, 0, 0
wait 60
sys effect 12, 11, 30, 0, 0, 0
wait 30
end
