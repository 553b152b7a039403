// The demo's story, called by the control script: a background comes in
// from white, a character fades in and crossfades into her other look, a few
// lines count and branch with a variable, night falls through black, and
// everything fades out before the control script goes on.
var count = 130, total = 131, bookseen = 200
// The picture book's entries are marked as the player meets them, the
// achievements as the story gets there (values in the system file).
function zukanon
function setachievement

// Layer 0 the background, layer 4 the character, layer 5 her other look
// (a buffer layer: the unseen source of the crossfade), layer 12 the fades
// of the whole screen. The first picture comes in from white over 20
// frames and stays a while alone; the wait of 0 draws the screen once, so
// the fade counts the frame it starts in.
// Scene replay enters the story here (the demo's scene table, scene 1).
scene guide
sys picture 0, "bg01"
// The morning's piece plays on, over and over, until night falls.
sys music 1, 0
// The gallery counts what the player has seen: the scene, and each picture
// (row, number from 1) as it appears.
sys filmflag 1
sys cgflag 1, 1
zukanon(2)
setachievement(0)
sys effect 0, 0
sys effect 12, 10, 20, 255, 255, 255
wait 0
wait 120
msg "ようこそ、zav のデモへ。クリックで先へ進みます。"

// The character fades in: a crossfade with herself whose opacity rises
// from 0 to 100.
sys picture 4, "ch01"
sys cgflag 2, 1
zukanon(1)
sys layerrect 4, 250, 90, 300, 500, 250, 90, 300, 500
sys effect 4, 40, 30, 4, 100, 0
wait 30
// Her first line has a voice: the backlog keeps it with her name.
sys voice "gd0001", 0
// The voice gallery counts her line as heard: bit 0 of the system file's
// character-voice flags.
sys 0x3333006C 0
msg "案内役\x0D\nこんにちは。わたしはこのデモの案内役です。\x0D\n文字は設定された速さで現れます。"
// The next message has no voice of its own.
sys 0x3333001B -1

// Her other look, crossfaded on her own layer.
sys picture 5, "ch02"
sys cgflag 2, 2
sys layerrect 5, 250, 90, 300, 500, 250, 90, 300, 500
sys effect 5, 66, 9999
sys effect 4, 40, 30, 5, 100, 100
wait 30
msg off "……服の色を変えてみました。"

// Counting with variables, and a branch on the sum.
count = 0
total = 0
while count < 3 {
  count += 1
  total += count
  if count == 1: msg "いち。"
  elif count == 2: msg "に。"
  else: msg "さん！"
}
if total == 6 {
  setachievement(1)
  msg "案内役\x0D\n1+2+3=6。ちゃんと数えられました。"
} else {
  msg "数え間違えました。"
}

// Night falls: through black to the second background.
sys effect 12, 11, 30, 0, 0, 0
wait 30
sys picture 0, "bg02"
sys music 2, 0
sys cgflag 1, 2
zukanon(3)
sys effect 0, 0
// Snow falls over the night on layer 8, above the background and below
// the fades, until everything is reset at the end.
sys effect 8, 57, 9999, -1, -1
sys effect 12, 10, 30, 0, 0, 0
wait 30
msg "夜になりました。"
msg "これでデモはおしまいです。ありがとうございました。"

// Everything fades out to black, and the black stays a moment.
sys effect 12, 11, 40, 0, 0, 0
wait 45
sys resetlayers
// A replay from the scene gallery ends here and goes back to the list.
sceneend
end
