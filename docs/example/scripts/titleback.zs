// The title screen's back script: what stands behind the title's buttons.
// It starts over at its "end" while the title is shown.
sys picture 0, "garden"
sys effect 0, 0
wait 100
end
